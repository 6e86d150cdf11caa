package org.quorvamel;

import static org.quorvamel.Checks.expect;
import static org.quorvamel.Checks.play;

import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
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
        cases.put("launch during a frame", LifecycleTest::aLaunchDuringAFrameWaitsForItsEnd);
        cases.put("game after game", LifecycleTest::gameAfterGameKeepsNothing);
        // A third argument names the one case to run.
        for (Map.Entry<String, Case> entry : cases.entrySet()) {
            if (arguments.length < 3 || arguments[2].equals(entry.getKey())) entry.getValue().run();
        }
    }

    private interface Case {
        void run() throws Exception;
    }

    /** A thread whose failure fails the test when it is joined. */
    private static final class Worker extends Thread {
        private final Case work;
        private Throwable failure;

        Worker(Case work) {
            this.work = work;
        }

        @Override
        public void run() {
            try {
                work.run();
            } catch (Exception | AssertionError problem) {
                failure = problem;
            }
        }

        void finish() throws Exception {
            join();
            if (failure != null) throw new AssertionError("on another thread", failure);
        }
    }

    /** Runs the work on a thread of its own, which has ended when this returns. */
    private static void onThreadOfItsOwn(Case work) throws Exception {
        Worker thread = new Worker(work);
        thread.start();
        thread.finish();
    }

    // The old GL thread ends; the new one may or may not be given its id.
    private static void aNewThreadTakesOverTheGameWhereItWas(boolean anotherThreadBetween)
        throws Exception {
        onThreadOfItsOwn(() -> {
            GameRuntime.launch(assets, "", 568, 320);
            play(0.5);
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
        // A thread that was handed the old one's id, but did not launch.
        onThreadOfItsOwn(() -> {
            expectRefused();
        });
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
        });
    }

    private static void theOldThreadIsRefusedWhileItLives() throws Exception {
        GameRuntime.launch(assets, "", 568, 320);
        play(0.1);
        onThreadOfItsOwn(() -> {
            GameRuntime.launch(assets, "", 568, 320);
            play(0.2);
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
        Worker gl = new Worker(() -> {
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
        gl.finish();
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

    // The frame asks the host whether an interstitial is loaded, and the new thread launches
    // meanwhile: it must not get into the game until that frame is done.
    private static void aLaunchDuringAFrameWaitsForItsEnd() throws Exception {
        List<String> order = Collections.synchronizedList(new ArrayList<>());
        Worker gl = new Worker(() -> {
            GameRuntime.launch(assets, "", 568, 320);
            order.add("launched");
            play(0.1);
            GameRuntime.quit();
            expect(false, GameRuntime.frame(0.1));
        });
        Calls.host = call -> {
            if (call.equals("isLoadinterstitialAd") && !gl.isAlive() && order.isEmpty()) {
                gl.start();
                joinQuietly(gl, 300);
                order.add("frame done");
            }
            return Calls.usualAnswer(call);
        };
        GameRuntime.launch(assets, "", 568, 320);
        while (order.isEmpty()) expect(true, GameRuntime.frame(0.1));
        Calls.host = Calls::usualAnswer;
        gl.finish();
        expect(List.of("frame done", "launched"), order);
    }

    // A process runs thousands of games: each must give back what it took. Reloading the GL
    // library kept about 6 kB of the heap a game.
    private static void gameAfterGameKeepsNothing() {
        long heap = 0;
        for (int cycle = 1; cycle <= 60; ++cycle) {
            GameRuntime.launch(assets, "", 568, 320);
            play(0.3);
            GameRuntime.quit();
            expect(false, GameRuntime.frame(0.1));
            if (cycle == 10) heap = Probe.heapKilobytes();
        }
        long growth = Probe.heapKilobytes() - heap;
        if (growth > 100) throw new AssertionError("50 games kept " + growth + " kB");
    }

    private static void expectRefused() {
        try {
            GameRuntime.frame(0.1);
            throw new AssertionError("a frame ran on a thread that no longer has the game");
        } catch (IllegalStateException refusal) {
            expect(REFUSAL, refusal.getMessage());
        }
    }

    private static void joinQuietly(Thread thread, long milliseconds) {
        try {
            thread.join(milliseconds);
        } catch (InterruptedException interruption) {
            throw new AssertionError(interruption);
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
