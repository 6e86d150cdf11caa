#pragma once

#include <filesystem>
#include <functional>
#include <random>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/backends.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/store.h"
#include "engine/view.h"

namespace engine {

/// What the engine tells the program that it runs.
class Application {
public:
    virtual ~Application() = default;

    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Hears what happens, such as ("scene", "MainScreen") or ("sound", "Tap Button.mp3").
using Tracer = std::function<void(std::string_view kind, std::string_view what)>;

struct EngineSettings {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;  ///< empty: nothing is kept
    unsigned seed = 0;
    Tracer tracer;
};

/// Owns the engine's services. One exists at a time, and the functions below it reach that one.
class Engine {
    // First, so that the services can find each other for as long as any of them lives.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    } registration_{*this};

public:
    Engine(Backends devices, EngineSettings settings);

    /// Runs what other threads have posted and, while animating, one frame without its drawing.
    void step(double seconds);
    /// Draws the running scene; the renderer's present() shows it.
    void draw();

    Tracer tracer;
    Backends backends;
    View view;
    Assets assets;
    Audio audio;
    Store store;
    std::mt19937 random;
    Input input;
    Director director;

    double frameInterval = 1.0 / 60;
    bool animating = true;  ///< false in the background
};

Engine& current();

inline Assets& assets() {
    return current().assets;
}
inline Audio& audio() {
    return current().audio;
}
inline Director& director() {
    return current().director;
}
inline Input& input() {
    return current().input;
}
inline Platform& platform() {
    return *current().backends.platform;
}
inline std::mt19937& randomEngine() {
    return current().random;
}
inline Renderer& renderer() {
    return *current().backends.renderer;
}
inline Store& store() {
    return current().store;
}
inline View& view() {
    return current().view;
}

/// A uniform integer, both ends included.
int randomInt(int lowest, int highest);
/// A uniform real number, without the upper end.
float randomReal(float lowest, float limit);

/// Tells the tracer, if there is one.
void trace(std::string_view kind, std::string_view what);

/// The most work that waits for the frame thread: a host that calls without pause must not use up
/// the memory. Work beyond it is dropped.
constexpr std::size_t kMostWaitingWork = 10'000;

/// Has the work done at the start of the next frame, in order. Any thread may call this at any
/// time; work posted before an engine exists waits for it. Work of a kind of which only the
/// latest matters, named by a literal such as "move", takes the place of the last work that waits
/// if that is of the same kind.
void postToFrameThread(Callback work, std::string_view kind = {});

}  // namespace engine
