package org.quorvamel;

import static org.quorvamel.Checks.expect;
import static org.quorvamel.Checks.play;

import java.util.Arrays;

/**
 * A phone destroys the app's drawing context while it is away, and may make a context of the
 * host's own current on the GL thread; coming back, the host launches again at the same size on
 * the same thread. Arguments: library, asset folder, and "lost" or "host's own".
 */
final class LostContextTest {
    public static void main(String[] arguments) {
        boolean hostMakesItsOwn = arguments[2].equals("host's own");
        Checks.launch(arguments[0], arguments[1]);
        Probe.bind();
        play(0.2);
        Probe.showDrawings();
        play(0.2);
        byte[] before = Probe.frameBytes();
        int litBefore = Probe.litPixels();
        GameRuntime.background();
        play(0.1);
        Probe.loseContext(hostMakesItsOwn);
        GameRuntime.launch(arguments[1], "", 568, 320);
        GameRuntime.foreground();
        long start = System.nanoTime();
        play(0.1);
        long firstFrame = (System.nanoTime() - start) / 1_000_000;
        int litRightAfter = Probe.litPixels();
        play(3);
        byte[] after = Probe.frameBytes();
        System.out.printf("lit pixels: %d before, %d right after, %d 30 frames after; the first"
                + " frame back took %d ms%n", litBefore, litRightAfter, Probe.litPixels(),
            firstFrame);
        expect(true, litBefore > 100_000);
        expect(before.length, after.length);
        expect(0, differingPixels(before, after));
        expect(true, Probe.isMusicPlaying());
        String warnings = Probe.warnings();
        expect(1L, warnings.lines().count());
        expect(true, warnings.startsWith("the drawing context was lost"));
        if (hostMakesItsOwn) expect(true, Probe.hostContextIsWhole());
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }

    private static int differingPixels(byte[] before, byte[] after) {
        int differing = 0;
        for (int pixel = 0; pixel + 4 <= Math.min(before.length, after.length); pixel += 4) {
            if (!Arrays.equals(before, pixel, pixel + 4, after, pixel, pixel + 4)) ++differing;
        }
        return differing;
    }
}
