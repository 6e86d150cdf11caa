package org.quorvamel;

/** Reaches into a build of the game's library that has probe.cpp added. Frame thread only. */
final class Probe {
    /** Binds the other natives of this class. */
    static native void bind();

    /** Replaces the running scene with one that hears touches, and installs a reward listener. */
    static native void takeOver();
    static native void makeEveryRequest();
    /** Network, icon ad, interstitial and banner height as the game understands them. */
    static native String askEveryQuestion();
    static native boolean isAnswered(String owner, String method);
    static native String stored(String key);
    static native float effectsVolume();
    static native boolean isMusicPlaying();
    /** The width in pixels of the window that the running game was launched with. */
    static native int launchWidth();
    static native String rewardNews();
    /** The touches that the scene of takeOver() has heard since this was last asked. */
    static native String touches();
    static native void endCoolDownNow();
    /** How many pixels of the frame last drawn are not black; -1 if it cannot be read. */
    static native int litPixels();
    /** What the C library's heap holds, in kilobytes. */
    static native long heapKilobytes();
    /** Replaces the running scene with a still one: a picture, a text, dirt half rubbed away. */
    static native void showDrawings();
    /** Destroys the game's drawing context; the host may then make one of its own current. */
    static native void loseContext(boolean hostMakesItsOwn);
    /** Whether the host's context still holds every texture that it made. */
    static native boolean hostContextIsWhole();
    /** The frame last drawn, or nothing if it cannot be read. */
    static native byte[] frameBytes();
    /** The warnings that the game has logged since this was last asked, a line each. */
    static native String warnings();
}
