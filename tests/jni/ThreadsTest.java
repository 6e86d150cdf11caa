package org.quorvamel;

import static org.quorvamel.Checks.expect;
import static org.quorvamel.Checks.play;

import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.locks.LockSupport;

/** Launches from threads of their own, on the probed library. Arguments: library, asset folder. */
final class ThreadsTest {
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Probe.bind();
        for (int round = 0; round < 5; ++round) twoThreadsLaunchAtOnce(arguments[1]);
        relaunchesFromANewThreadTakeTheGameAndKeepTheMusic(arguments[1]);
    }

    // One of them opens the game and the other's launch is a relaunch. Frames run on the thread
    // that launched last.
    private static void twoThreadsLaunchAtOnce(String assets) throws Exception {
        CyclicBarrier together = new CyclicBarrier(2);
        AtomicInteger frameThreads = new AtomicInteger();
        ExecutorService threads = Executors.newFixedThreadPool(2);
        try {
            List<Future<Object>> launches = threads.invokeAll(List.of(568, 569).stream()
                .map(width -> (Callable<Object>) () -> {
                    together.await();
                    GameRuntime.launch(assets, "", width, 320);
                    together.await();
                    boolean framed = tryFrame();
                    if (framed) frameThreads.incrementAndGet();
                    together.await();
                    if (framed) endTheGame();
                    return null;
                })
                .toList());
            for (Future<Object> launch : launches) launch.get();
        } finally {
            threads.shutdown();
        }
        expect(1, frameThreads.get());
    }

    // The old thread frames on while the new one relaunches, until it is refused.
    private static void relaunchesFromANewThreadTakeTheGameAndKeepTheMusic(String assets)
        throws Exception {
        GameRuntime.launch(assets, "", 568, 320);
        play(0.1);
        expect(true, Probe.isMusicPlaying());
        ExecutorService activity = Executors.newSingleThreadExecutor();
        try {
            Future<?> relaunches = activity.submit(() -> {
                for (int round = 0; round < 50; ++round) {
                    GameRuntime.launch(assets, "", 568, 320);
                    play(0.1);
                    expect(true, Probe.isMusicPlaying());
                    LockSupport.parkNanos(1_000_000);
                }
                endTheGame();
                return null;
            });
            while (!relaunches.isDone()) tryFrame();
            relaunches.get();
        } finally {
            activity.shutdown();
        }
    }

    private static boolean tryFrame() {
        try {
            return GameRuntime.frame(0.1);
        } catch (IllegalStateException refusal) {
            expect("frames run on the thread that launched the game last", refusal.getMessage());
            return false;
        }
    }

    private static void endTheGame() {
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }
}
