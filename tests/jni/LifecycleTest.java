package org.quorvamel;

import static org.quorvamel.Checks.expect;
import static org.quorvamel.Checks.play;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicReference;

/**
 * The orders in which a phone re-creates its activity in one process: a new GL thread, a launch
 * after a quit, a surface of another size, game after game. Arguments: library, asset folder.
 */
final class LifecycleTest {
    private static final String REFUSAL = "frames run on the thread that launched the game last";

    private static String assets;

    public static void main(String[] arguments) throws Exception {
        assets = arguments[1];
        System.load(arguments[0]);
        Probe.bind();
        Map<String, Case> cases = new LinkedHashMap<>();
        cases.put("new thread", () -> aNewThreadTakesOverTheGameWhereItWas(false));
        cases.put("new thread after another", () -> aNewThreadTakesOverTheGameWhereItWas(true));
        cases.put("old thread", LifecycleTest::theOldThreadIsRefusedWhileItLives);
        cases.put("launch after quit", LifecycleTest::aLaunchAfterAQuitOpensOnTheNewThread);
        cases.put("launch quit launch", LifecycleTest::launchQuitLaunchAlwaysOpensAGame);
        cases.put("other size", LifecycleTest::aLaunchAtAnotherSizeMapsTouchesForTheNewWindow);
        cases.put("game after game", LifecycleTest::gameAfterGameKeepsNothing);
        // A third argument names the one case to run.
        for (Map.Entry<String, Case> entry : cases.entrySet()) {
            if (arguments.length < 3 || arguments[2].equals(entry.getKey())) entry.getValue().run();
        }
    }

    private interface Case {
        void run() throws Exception;
    }

    /** Runs the work on a thread of its own, which has ended when this returns. */
    private static <T> T onThreadOfItsOwn(java.util.concurrent.Callable<T> work) throws Exception {
        AtomicReference<T> result = new AtomicReference<>();
        AtomicReference<Exception> failure = new AtomicReference<>();
        Thread thread = new Thread(() -> {
            try {
                result.set(work.call());
            } catch (Exception | AssertionError problem) {
                failure.set(problem instanceof Exception e ? e : new RuntimeException(problem));
            }
        });
        thread.start();
        thread.join();
        if (failure.get() != null) throw failure.get();
        return result.get();
    }

    // The old GL thread ends; the new one may or may not be given its id.
    private static void aNewThreadTakesOverTheGameWhereItWas(boolean anotherThreadBetween)
        throws Exception {
        onThreadOfItsOwn(() -> {
            GameRuntime.launch(assets, "", 568, 320);
            play(0.5);
            return null;
        });
        CountDownLatch done = new CountDownLatch(1);
        Thread between = new Thread(() -> awaitQuietly(done));
        if (anotherThreadBetween) between.start();
        try {
            takeOverOnANewThread();
        } finally {
            done.countDown();
        }
        if (anotherThreadBetween) between.join();
    }

    private static void takeOverOnANewThread() throws Exception {
        onThreadOfItsOwn(() -> {
            GameRuntime.launch(assets, "", 568, 320);
            play(0.1);
            expect(true, Probe.litPixels() > 10_000);
            expect(true, Probe.isMusicPlaying());
            Probe.takeOver();
            GameRuntime.press(284, 160);
            GameRuntime.release();
            play(0.1);
            expect("began 568 320, ended 568 320, ", Probe.touches());
            Calls.take();
            Probe.makeEveryRequest();
            expect(14, Calls.take().size());
            GameRuntime.quit();
            expect(false, GameRuntime.frame(0.1));
            return null;
        });
    }

    private static void theOldThreadIsRefusedWhileItLives() throws Exception {
        GameRuntime.launch(assets, "", 568, 320);
        play(0.1);
        onThreadOfItsOwn(() -> {
            GameRuntime.launch(assets, "", 568, 320);
            play(0.2);
            return null;
        });
        expectRefused();
        // The thread that launched last has ended, so a launch here takes the game back.
        GameRuntime.launch(assets, "", 568, 320);
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }

    // A quit from the activity's thread, then a launch from the new GL thread before the old one's
    // last frame.
    private static void aLaunchAfterAQuitOpensOnTheNewThread() throws Exception {
        GameRuntime.launch(assets, "", 568, 320);
        play(0.1);
        GameRuntime.quit();
        CountDownLatch launched = new CountDownLatch(1);
        CountDownLatch refused = new CountDownLatch(1);
        Thread gl = new Thread(() -> {
            GameRuntime.launch(assets, "", 569, 320);
            launched.countDown();
            awaitQuietly(refused);
            play(0.2);
            expect(569, Probe.launchWidth());
            GameRuntime.quit();
            expect(false, GameRuntime.frame(0.1));
        });
        gl.start();
        awaitQuietly(launched);
        expectRefused();
        refused.countDown();
        gl.join();
    }

    private static void launchQuitLaunchAlwaysOpensAGame() {
        GameRuntime.launch(assets, "", 568, 320);
        play(0.1);
        for (int round = 0; round < 3; ++round) {
            GameRuntime.launch(assets, "", 568, 320);
            GameRuntime.quit();
            GameRuntime.launch(assets, "", 570, 320);
            play(0.2);
            expect(570, Probe.launchWidth());
        }
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }

    private static void aLaunchAtAnotherSizeMapsTouchesForTheNewWindow() {
        GameRuntime.launch(assets, "", 568, 320);
        play(0.1);
        Probe.takeOver();
        GameRuntime.launch(assets, "", 1136, 640);
        GameRuntime.press(568, 320);
        GameRuntime.release();
        play(0.1);
        expect("began 568 320, ended 568 320, ", Probe.touches());
        // Another shape is shown letterboxed: the top left of its picture is a quarter in.
        GameRuntime.launch(assets, "", 1136, 1280);
        GameRuntime.press(2, 322);
        GameRuntime.release();
        GameRuntime.press(1134, 640);
        GameRuntime.release();
        play(0.1);
        expect("began 2 638, ended 2 638, began 1134 320, ended 1134 320, ", Probe.touches());
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }

    // Each cycle that kept a thread key of its own would use up the 1,024 of the C library.
    private static void gameAfterGameKeepsNothing() throws Exception {
        int keys = 0;
        long resident = 0;
        for (int cycle = 1; cycle <= 60; ++cycle) {
            GameRuntime.launch(assets, "", 568, 320);
            play(0.3);
            GameRuntime.quit();
            expect(false, GameRuntime.frame(0.1));
            if (cycle == 10) {
                keys = Probe.freeThreadKey();
                resident = residentKilobytes();
            }
        }
        expect(keys, Probe.freeThreadKey());
        long growth = residentKilobytes() - resident;
        if (growth > 2_000) throw new AssertionError("50 games kept " + growth + " kB");
    }

    private static long residentKilobytes() throws Exception {
        for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
            if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("\\D", ""));
        }
        throw new AssertionError("no resident size");
    }

    private static void expectRefused() {
        try {
            GameRuntime.frame(0.1);
            throw new AssertionError("a frame ran on a thread that no longer has the game");
        } catch (IllegalStateException refusal) {
            expect(REFUSAL, refusal.getMessage());
        }
    }

    private static void awaitQuietly(CountDownLatch latch) {
        try {
            latch.await();
        } catch (InterruptedException interruption) {
            throw new AssertionError(interruption);
        }
    }
}
