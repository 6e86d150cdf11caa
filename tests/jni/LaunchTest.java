package org.quorvamel;

import static org.quorvamel.Checks.expect;
import static org.quorvamel.Checks.play;

/** The library as it ships, from launch to its end. Arguments: library, asset folder. */
final class LaunchTest {
    public static void main(String[] arguments) {
        Checks.launch(arguments[0], arguments[1]);
        play(11);
        expect(true, Calls.take().contains("AppOpenMethod"));

        GameRuntime.press(28, 25);  // the title's more-games button
        GameRuntime.move(29, 25);
        GameRuntime.release();
        play(2);
        expect(true, Calls.take().contains("moreApps"));
        GameRuntime.back();
        play(1);
        expect(true, Calls.take().contains("AlertDialougeBox 0"));

        GameRuntime.launch(arguments[1], "", 568, 320);  // the activity was re-created
        play(1);
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));

        expectRefusal("no assets in /no/such/folder", "/no/such/folder", 568, 320);
        expectRefusal("the window has no size", arguments[1], 0, 320);
        expectRefusal("the window has no size", arguments[1], 568, -1);
        expectRefusal("the window is wider or taller than 8192", arguments[1], 8193, 320);
        expectRefusal("the window is wider or taller than 8192", arguments[1], 568, 8193);
        expectRefusal("the window is wider or taller than 8192", arguments[1], Integer.MAX_VALUE,
                      Integer.MAX_VALUE);
    }

    private static void expectRefusal(String message, String assets, int width, int height) {
        try {
            GameRuntime.launch(assets, "", width, height);
            throw new AssertionError("launched at " + width + "x" + height + " from " + assets);
        } catch (IllegalStateException refusal) {
            expect(message, refusal.getMessage());
        }
    }
}
