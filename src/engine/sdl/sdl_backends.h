#pragma once

#include <functional>
#include <stdexcept>

#include "engine/backends.h"

union SDL_Event;

namespace engine {
class Application;
class Engine;
}  // namespace engine

// The back ends on SDL2, and the frame loop of a desktop window.
namespace engine::sdl {

/// There is no display or no renderer that can draw the game; the message is for the user.
struct DisplayError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DisplayOptions {
    Size size;
    bool fullscreen = false;
    bool offscreen = false;  ///< real pixels without any display
};

/// Throws DisplayError.
std::unique_ptr<Renderer> makeRenderer(const WindowSettings& settings,
                                       const DisplayOptions& options);
/// A silent one where there is no audio device.
std::unique_ptr<Mixer> makeMixer();
std::unique_ptr<Platform> makePlatform();
/// All three. Throws DisplayError.
Backends makeBackends(const WindowSettings& settings, const DisplayOptions& options);

/// Leaves the drawing context current on no thread, so that another thread may draw next.
void releaseContext();

/// One of the window's events. Mouse and touch are the finger, in the window's pixels, Escape is
/// the back key, and minimising is going to the background.
void takeEvent(const SDL_Event& event, Engine& engine, Application& application);
/// Takes in the window's events, then steps and shows one frame.
void runFrame(Engine& engine, Application& application, double seconds);
/// Runs frames until the director ends or the window is closed.
void runFrameLoop(Engine& engine, Application& application);

/// A native question with two answers.
bool confirm(const std::string& question, const std::string& yes, const std::string& no);
/// The user's folder for an application's data; empty if there is none.
std::filesystem::path userDataFolder(const std::string& application);
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine::sdl
