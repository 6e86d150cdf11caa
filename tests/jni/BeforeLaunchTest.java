package org.quorvamel;

import static org.quorvamel.Checks.expect;
import static org.quorvamel.Checks.play;

/**
 * A user who leaves before the surface exists, and comes back in the same process: what the host
 * sent before the first launch. Arguments: library, asset folder, and "quit" or "back".
 */
final class BeforeLaunchTest {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        Probe.bind();
        switch (arguments[2]) {
            case "quit" -> GameRuntime.quit();
            case "back" -> GameRuntime.back();
            default -> throw new IllegalArgumentException(arguments[2]);
        }
        // Still meant for the game to come.
        new HostActivity().soundOff();
        GameRuntime.launch(arguments[1], "", 568, 320);
        // Long enough for the first loading screen to take a back.
        play(3);
        expect(0.0f, Probe.effectsVolume());
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }
}
