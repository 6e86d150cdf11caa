#pragma once

#include <filesystem>
#include <functional>
#include <random>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/backends.h"
#include "engine/director.h"
#include "engine/draw_list.h"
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

    /// Reports the saves that reached the disk, runs what other threads have posted and, while
    /// animating, one frame without its drawing.
    void step(double seconds);
    /// Draws the running scene; the renderer's present() shows it.
    void draw();
    /// What draw() hands the renderer for a scene.
    DrawList drawList(Scene& scene) const;
    /// Stops the frames, as in the background, where the renderer may lose what it has drawn.
    void stopAnimation();
    void startAnimation() { animating = true; }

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

/// What the frame thread's queue may do with work while it waits.
enum class Waiting {
    InTurn,
    Latest,  ///< of a row of it only the last waits: each move says again where the finger is
};

/// What becomes of work posted while no engine runs.
enum class WithoutEngine {
    Waits,      ///< for the first engine, if none has run yet
    IsDropped,  ///< a request to a game, such as a quit, that no game is there to take
};

/// The most work that waits in turn: a host that calls without pause must not use up the memory.
/// Beyond it, only the latest work of each kind waits, and it takes the place of the earlier one:
/// a flood of taps keeps its last press and its last release, and no quit or launch is lost.
constexpr std::size_t kMostWaitingWork = 10'000;

/// Has the work done at the start of the next frame, in order, by the engine that runs now. Any
/// thread may call this at any time. Work posted before the first engine waits for it; once an
/// engine has ended, work is dropped until the next one runs, because what was meant for a game
/// that has ended must not reach the next. `kind` is a literal such as "press".
void postToFrameThread(std::string_view kind, Callback work, Waiting waiting = Waiting::InTurn,
                       WithoutEngine without = WithoutEngine::Waits);

}  // namespace engine
