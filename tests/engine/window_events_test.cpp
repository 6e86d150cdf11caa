/*
 * Pushes raw SDL events through the engine's frame, one per frame, and checks what comes out as
 * touches, keys and lifecycle calls. A single Witness serves as both scene node and application,
 * so its one list of notes also shows the order between the two.
 */
#include <SDL.h>

#include "engine/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes what reaches the application and the scene.
struct Witness : Node, Application {
    bool onLaunch() override { return true; }
    void onBackground() override { note("background", false); }
    void onForeground() override { note("foreground", true); }
    TouchClaim onTouchBegan(const Touch& touch) override {
        pressedAt = touch.location;
        return TouchClaim::Follow;
    }
    // The press itself is kept as a place, not a note, so a release comes first in the list.
    void onTouchEnded(const Touch&) override { notes.emplace_back("release"); }
    void onKeyReleased(Key) override { notes.emplace_back("key"); }

    void note(const char* change, bool animating) {
        notes.emplace_back(change);
        current().animating = animating;
    }

    Vec2 pressedAt;
    std::vector<std::string> notes;
};

using WindowEvents = EngineTest;

SDL_Event windowEvent(Uint8 change) {
    // SDL_Event is a union whose members all begin with the type, so filling one member is enough.
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

SDL_Event mouseDown(Uint8 button, int x, int y) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}};
}

SDL_Event keyUp(SDL_Keycode key) {
    return {.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}};
}

TEST_F(WindowEvents, BecomeTheFingerTheBackKeyAndTheLifecycle) {
    startWithPixels(kWindow);
    Witness& witness = scene().emplace<Witness>({});
    for (SDL_Event event :
         {mouseDown(SDL_BUTTON_RIGHT, 5, 5), mouseDown(SDL_BUTTON_LEFT, 30, 10),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), keyUp(SDLK_SPACE), keyUp(SDLK_ESCAPE),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
        SDL_PushEvent(&event);
        sdl::runFrame(current(), witness, kFrame);
    }
    // Ten down from the top arrives as 90, since y grows upwards here.
    EXPECT_THAT(witness.pressedAt, IsAt(Vec2{30, 90}));
    // No mouse-up is ever sent: losing the focus ends the touch.
    EXPECT_THAT(witness.notes, ElementsAre("release", "key", "background", "foreground"));
}

}  // namespace
}  // namespace engine
