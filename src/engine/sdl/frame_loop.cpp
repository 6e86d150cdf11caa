/*
 * Runs the game on SDL: every frame drains the event queue, steps the engine, draws if it is
 * animating, then sleeps for the rest of the interval. Mouse, key and window events become calls
 * on the engine's input, director and application. The loop runs until the director has ended.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/sdl/sdl_backends.h"

namespace engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A drag that leaves the window holds on to its edge.
Vec2 fingerAt(const View& view, int x, int y) {
    return Rect::of(view.windowSize())
        .clamp(view.toDesign({static_cast<float>(x), static_cast<float>(y)}));
}

void handleWindow(Uint8 change, Engine& engine, Application& application) {
    const bool gone = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool back = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                      change == SDL_WINDOWEVENT_FOCUS_GAINED;
    // The button may come up while another window has the focus, so the press is ended here.
    if (gone || change == SDL_WINDOWEVENT_FOCUS_LOST) engine.input.release();
    if (gone && engine.animating) application.onBackground();
    // Regaining the focus while the engine is still animating is no return from the background and
    // calls nothing.
    if (back && !engine.animating) application.onForeground();
}

}  // namespace

// SDL reports the first finger on a touch screen as the mouse, and no further one.
void takeEvent(const SDL_Event& event, Engine& engine, Application& application) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            engine.input.press(fingerAt(engine.view, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            engine.input.move(fingerAt(engine.view, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) engine.input.release();
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) engine.input.releaseKey(Key::Back);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window.event, engine, application);
            break;
        case SDL_QUIT:
            // Only marks the end: the current frame still finishes before the loop checks it.
            engine.director.end();
            break;
        default:
            break;
    }
}

void runFrame(Engine& engine, Application& application, double seconds) {
    // Events come first, so the step already sees this frame's input.
    for (SDL_Event event; SDL_PollEvent(&event);) takeEvent(event, engine, application);
    engine.step(seconds);
    // Tested after the step, which runs even while nothing is drawn.
    if (!engine.animating) return;
    engine.draw();
    engine.backends.renderer->present();
}

void runFrameLoop(Engine& engine, Application& application) {
    auto last = Clock::now();
    while (!engine.director.hasEnded()) {
        const auto now = Clock::now();
        // Measures from the start of one frame to the next, sleep included; the first frame gets
        // almost 0.
        runFrame(engine, application, Seconds(now - std::exchange(last, now)).count());
        // A little short of the interval, so that a 60 Hz display sets the pace and not the sleep.
        std::this_thread::sleep_until(now + Seconds(engine.frameInterval * 0.97));
    }
}

}  // namespace engine::sdl
