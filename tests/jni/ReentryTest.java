package org.quorvamel;

import static org.quorvamel.Checks.expect;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Supplier;

/**
 * A host that calls back into the game from inside a call that the game makes to it, while the
 * game runs its first screens. Arguments: library, asset folder.
 */
final class ReentryTest {
    private static final String ASKED_IN_A_FRAME = "isLoadinterstitialAd";

    private static String assets;

    public static void main(String[] arguments) {
        assets = arguments[1];
        System.load(arguments[0]);
        Probe.bind();
        aFrameInsideAFrameDoesNothingAndSaysTheGameGoesOn();
        aQuitInsideAFrameEndsTheGameOnceThatFrameIsDone();
        aLaunchInsideAFrameIsARelaunch();
        aLaunchAfterAQuitOpensTheNextGameOnceTheOldOneHasClosed();
        aFrameOnAnotherThreadIsRefused();
    }

    private static void aFrameInsideAFrameDoesNothingAndSaysTheGameGoesOn() {
        List<Boolean> inner = new ArrayList<>();
        int frames = playUntilAsked(() -> {
            inner.add(GameRuntime.frame(0.1));
            inner.add(GameRuntime.frame(0.1));
            return null;
        });
        expect(List.of(true, true), inner);
        expect(true, frames > 0);
        endTheGame();
    }

    private static void aQuitInsideAFrameEndsTheGameOnceThatFrameIsDone() {
        List<Boolean> inner = new ArrayList<>();
        playUntilAsked(() -> {
            GameRuntime.quit();
            inner.add(GameRuntime.frame(0.1));
            return null;
        });
        expect(List.of(true), inner);
        expect(false, GameRuntime.frame(0.1));
        expect(false, GameRuntime.frame(0.1));
    }

    private static void aLaunchInsideAFrameIsARelaunch() {
        playUntilAsked(() -> {
            GameRuntime.launch(assets, "", 569, 320);
            return null;
        });
        Checks.play(0.5);
        expect(568, Probe.launchWidth());
        endTheGame();
    }

    private static void aLaunchAfterAQuitOpensTheNextGameOnceTheOldOneHasClosed() {
        playUntilAsked(() -> {
            GameRuntime.quit();
            GameRuntime.launch(assets, "", 569, 320);
            return null;
        });
        expect(true, GameRuntime.frame(0.1));
        expect(569, Probe.launchWidth());
        GameRuntime.quit();
        GameRuntime.launch(assets, "", 570, 320);
        expect(true, GameRuntime.frame(0.1));
        expect(570, Probe.launchWidth());
        endTheGame();
    }

    private static void aFrameOnAnotherThreadIsRefused() {
        List<String> answers = new ArrayList<>();
        playUntilAsked(() -> frameOnAnotherThread(answers));
        frameOnAnotherThread(answers);
        String refusal = "frames run on the thread that launched the game last";
        expect(List.of(refusal, refusal), answers);
        endTheGame();
    }

    private static Object frameOnAnotherThread(List<String> answers) {
        Thread other = new Thread(() -> {
            try {
                answers.add("a frame ran: " + GameRuntime.frame(0.1));
            } catch (IllegalStateException refusal) {
                answers.add(refusal.getMessage());
            }
        });
        other.start();
        try {
            other.join();
        } catch (InterruptedException interruption) {
            throw new AssertionError(interruption);
        }
        return null;
    }

    /**
     * Launches a game and runs frames until the game asks its question, which `inside` then
     * answers for, and one frame more. Answers the number of frames that ran before the question.
     */
    private static int playUntilAsked(Supplier<Object> inside) {
        GameRuntime.launch(assets, "", 568, 320);
        boolean[] asked = {false};
        Calls.host = call -> {
            if (call.equals(ASKED_IN_A_FRAME) && !asked[0]) {
                asked[0] = true;
                inside.get();
            }
            return Calls.usualAnswer(call);
        };
        int frames = 0;
        for (; !asked[0]; ++frames) {
            if (frames > 600) throw new AssertionError("the game never asked " + ASKED_IN_A_FRAME);
            expect(true, GameRuntime.frame(0.1));
        }
        Calls.host = Calls::usualAnswer;
        Calls.take();
        return frames;
    }

    private static void endTheGame() {
        GameRuntime.quit();
        expect(false, GameRuntime.frame(0.1));
    }
}
