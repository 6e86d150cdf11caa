package org.quorvamel;

import java.util.Objects;

final class Checks {
    static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("expected " + expected + " but got " + actual);
        }
    }

    /** Loads the library and launches the game at half the design size, keeping no progress. */
    static void launch(String library, String assets) {
        System.load(library);
        GameRuntime.launch(assets, "", 568, 320);
    }

    static void play(double seconds) {
        for (long left = Math.round(seconds * 10); left > 0; --left) {
            expect(true, GameRuntime.frame(0.1));
        }
    }
}
