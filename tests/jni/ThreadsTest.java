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
        aRelaunchWhileFramesRunWaitsForTheFrameThreadAndKeepsTheMusic(arguments[1]);
    }

    // One of them opens the game and runs its frames; the other's launch is a relaunch.
    private static void twoThreadsLaunchAtOnce(String assets) throws Exception {
        CyclicBarrier together = new CyclicBarrier(2);
        AtomicInteger frameThreads = new AtomicInteger();
        ExecutorService threads = Executors.newFixedThreadPool(2);
        List<Future<Object>> launches = threads.invokeAll(List.of(568, 569).stream()
            .map(width -> (Callable<Object>) () -> {
                together.await();
                GameRuntime.launch(assets, "", width, 320);
                together.await();
                if (Probe.launchWidth() != width) return null;
                frameThreads.incrementAndGet();
                GameRuntime.quit();
                expect(false, GameRuntime.frame(0.1));
                return null;
            })
            .toList());
        for (Future<Object> launch : launches) launch.get();
        threads.shutdown();
        expect(1, frameThreads.get());
    }

    private static void aRelaunchWhileFramesRunWaitsForTheFrameThreadAndKeepsTheMusic(
        String assets) throws Exception {
        GameRuntime.launch(assets, "", 568, 320);
        play(0.1);
        expect(true, Probe.isMusicPlaying());
        ExecutorService activity = Executors.newSingleThreadExecutor();
        Future<?> relaunches = activity.submit(() -> {
            for (int round = 0; round < 50; ++round) {
                GameRuntime.launch(assets, "", 568, 320);
                LockSupport.parkNanos(1_000_000);
            }
        });
        while (!relaunches.isDone()) play(0.1);
        relaunches.get();
        activity.shutdown();
        expect(true, Probe.isMusicPlaying());
        play(0.1);
        expect(true, Probe.isMusicPlaying());
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }
}
