#pragma once

#include <jni.h>

namespace quorvamel {

/// Binds the natives through which a Java program runs the game:
///
///     final class GameRuntime {
///         // Opens the window and launches the game, or throws IllegalStateException. The calling
///         // thread becomes the frame thread. Called again from any thread while a game runs, it
///         // has the frame thread run the app-init hook, or, if the game ends first, open the
///         // next game once the old one has closed.
///         static native void launch(String assets, String data, int width, int height);
///         // One frame, on the frame thread; elsewhere it throws IllegalStateException. False
///         // once the game has ended and closed its window. Asked for inside a call that the
///         // game makes to the host, it does nothing and answers whether the game goes on.
///         static native boolean frame(double seconds);
///
///         // From any thread, and done at the next frame. Points are pixels from the window's
///         // top left.
///         static native void press(float x, float y);
///         static native void move(float x, float y);
///         static native void release();
///         static native void back();
///         static native void background();
///         static native void foreground();
///         static native void quit();
///     }
void bindGameRuntime(JNIEnv& env);

}  // namespace quorvamel
