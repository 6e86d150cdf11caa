package org.quorvamel;

/** Runs the game; src/jni/game_runtime.h describes each method. */
final class GameRuntime {
    static native void launch(String assets, String data, int width, int height);
    static native boolean frame(double seconds);
    static native void press(float x, float y);
    static native void move(float x, float y);
    static native void release();
    static native void back();
    static native void background();
    static native void foreground();
    static native void quit();
}
