#pragma once

#include <jni.h>

namespace quorvamel {

/// Binds the natives through which a Java program runs the game:
///
///     final class GameRuntime {
///         // Opens the window and launches the game, or throws IllegalStateException. The calling
///         // thread becomes the frame thread, also while a game runs: then that game goes on
///         // where it was, its next frame on this thread runs the app-init hook and takes the
///         // window to this size, showing the game letterboxed if the shape differs. If the game
///         // ends first, the next game opens once the old one has closed.
///         static native void launch(String assets, String data, int width, int height);
///         // One frame, on the thread that launched last; elsewhere it throws
///         // IllegalStateException. False once the game has ended and closed its window. Asked
///         // for inside a call that the game makes to the host, it does nothing and answers
///         // whether the game goes on.
///         static native boolean frame(double seconds);
///
///         // From any thread, and done at the next frame. Points are pixels from the window's
///         // top left. A back or a quit while no game runs has nothing to end and is dropped.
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
