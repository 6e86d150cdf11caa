#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "game/game.h"
#include "playtest/temporary_folder.h"

union SDL_Event;
struct SDL_Point;

namespace quorvamel::playtest {

class InkFrame;
class InkRenderer;

struct SessionOptions {
    Size size{1136, 640};
    unsigned seed = 1;
    std::filesystem::path data;  ///< empty: a fresh temporary store
    bool pixels = false;         ///< really draw, off screen
    HostAnswers host;
    Tracer listener;  ///< hears each line of the trace at once
    /// May put another renderer in front of the session's own.
    std::function<std::unique_ptr<Renderer>(std::unique_ptr<Renderer>)> wrapRenderer;
    /// May put another mixer in front of the session's own, which hears what reaches it.
    std::function<std::unique_ptr<Mixer>(std::unique_ptr<Mixer>)> wrapMixer;
    /// If set, each touch is written here, in the window's pixels, with the frame that it comes
    /// in, so that the game's own program can be played by the same touches.
    std::ostream* touches = nullptr;
};

/// One thing that happened. Kinds: scene, music, sound, store, host, event, message, url.
struct TraceLine {
    double time;
    std::string kind;
    std::string what;

    /// Such as "9.47 sound Tap Button.mp3".
    std::string text() const { return fmt::format("{:.2f} {} {}", time, kind, what); }
};

/// The real game with the desktop host, on a virtual clock. One exists at a time.
/// Points are in design units of the visible area.
class Session {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Launches the game; its first scene is running afterwards.
    explicit Session(SessionOptions options = {});

    /// One step of 1/60 s, and its frame drawn.
    void frame();
    void wait(double seconds);
    /// Seconds since the first launch.
    double time() const { return static_cast<double>(frames_) * kFrame; }
    Scene& scene() { return *director().runningScene(); }

    // Each of these takes a frame. The finger and the back key come as the window's events.
    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    void back();
    /// Goes straight to a level, as the map would.
    void goToLevel(int level);
    /// Makes this the only scene.
    void show(std::unique_ptr<Scene> scene);

    /// A press and a release.
    void tap(Vec2 point);
    void background();
    void foreground();
    /// Ends the game and launches it again on the same store, so many seconds later.
    void restart(double secondsAway = 0);

    /// Draws the scene as it is now. The image is empty without `pixels`.
    Image look();
    /// The frame last drawn, as the renderer was handed it.
    const InkFrame& shown() const;
    /// Saves what look() sees as a PNG file; throws if it cannot.
    void shot(const std::filesystem::path& file);

    const std::vector<TraceLine>& trace() const { return trace_; }
    /// The sounds and music that the mixer took and would play at a volume above 0, on their
    /// channel as set last: what a child hears.
    const std::vector<TraceLine>& heard() const { return heard_; }
    /// The lines of a kind that read `what`, or begin with it and a blank; all for an empty `what`.
    int count(std::string_view kind, std::string_view what = {}) const;
    /// The files that the game asked for in vain.
    std::set<std::string> missingAssets() const;

    /// What the host answers from now on.
    HostAnswers& host() { return host_.answers; }

    /// If set, runs in place of each frame and is given that frame to run.
    std::function<void(const Callback& frame)> aroundFrame;

private:
    /// Where the host would report a finger on the point, in the window's pixels.
    SDL_Point windowPixel(Vec2 point) const;
    /// Hands the game an event as the window reports it, and takes a frame.
    void takeEvent(const SDL_Event& event);
    void launch();
    Backends makeBackends();
    void passFrames(long frames);
    void tell(std::string_view what);

    SessionOptions options_;
    std::optional<TemporaryFolder> temporary_;  ///< only when no data folder is given
    long frames_ = 0;
    double wallClock_ = 0;
    std::vector<TraceLine> trace_;
    std::vector<TraceLine> heard_;
    std::set<std::string> missingBeforeRestart_;
    DesktopHost host_;
    LoggedAnalytics analytics_;
    std::optional<Game> game_;
    const InkRenderer* ink_ = nullptr;  ///< among the game's back ends
};

}  // namespace quorvamel::playtest
