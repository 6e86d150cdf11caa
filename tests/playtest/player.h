#pragma once

#include <optional>
#include <set>
#include <stdexcept>

#include "playtest/session.h"
#include "playtest/sight.h"

namespace quorvamel::playtest {

struct Step;

/// The player got no further; the message says where.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Habits {
    /// lets go of each kind of thing once in each visit of a scene before it gets anywhere with it
    bool letsGoOnce = false;
    bool reverseOrder = false;
    std::filesystem::path shots;  ///< a folder for a picture of each step; needs real pixels
};

/// Plays as a child would: it looks, listens and touches inside the window, one move a frame.
/// It keeps no plan, but does whichever step of the scene's walkthrough is called for by what it
/// sees, so it can take over at any moment.
class Player {
public:
    explicit Player(Session& session, Habits habits = {})
        : session_(session), habits_(std::move(habits)) {}

    // Playing. Each throws Stuck.
    /// Through the menus until a level is on screen.
    void reachLevel(int level);
    /// Through the level and the loading screen, until the next level is on screen.
    void finishLevel();
    /// Until the step of this name is the one to do.
    void playUntilStep(const std::string& name);
    void playUntil(const std::function<bool()>& goal);

    /// The level to open on the map.
    int wantedLevel = 1;

    /// The scene and the step that the player has last turned to.
    const std::string& lastStep() const { return step_; }

    // Senses.
    std::vector<Seen> look(const std::string& pattern) const;
    std::optional<Seen> find(const std::string& pattern) const;
    /// That very sprite as it is now.
    std::optional<Seen> findAgain(const Seen& seen) const;
    bool sees(const std::string& pattern) const { return find(pattern).has_value(); }
    /// The loading screen between levels: its own picture, and the bar that fills.
    bool seesLoadingScreen() const;
    /// Something other than a menu fills the window.
    bool seesLevel() const;
    /// The words drawn on a picture, such as the number on the coin counter.
    std::optional<std::string> readOn(const std::string& pattern) const {
        return wordsOn(session_.shown(), pattern);
    }
    const std::string& sceneName() const { return session_.scene().name; }
    /// A moment to listen from.
    std::size_t now() const;
    bool heard(std::string_view sound, std::size_t since) const;
    bool heardInThisScene(std::string_view sound) const;

    // The finger.
    void wait(double seconds) { session_.wait(seconds); }
    /// Waits for a sprite to stand still. Nothing if it goes, or goes on moving.
    std::optional<Seen> settled(const Seen& seen);
    void press(Vec2 point);
    /// At a child's pace, a move a frame. `afterFirst` may look at the frame of the first.
    void moveTo(Vec2 point, const std::function<void()>& afterFirst = {});
    /// One small move to or fro about a point.
    void wiggle(Vec2 point);
    void letGo();
    /// Where the finger must be for a working end, `tip` away from it, to be on this point.
    Vec2 aim(Vec2 point, Vec2 tip) const;
    Vec2 finger() const { return finger_; }
    void tap(Vec2 point);
    /// Presses on it and listens whether that took it; if not, the finger is up again.
    bool pickUp(const Seen& thing);
    /// Nudges the finger down and says whether the thing, pressed on, went with it.
    bool followsFinger(const Seen& thing);
    /// Scrolls a list to a thumbnail, such as "V1_Slide_Top_Thumb_6", and taps it, again and
    /// again until the tap is heard or the choice is seen. Throws Stuck.
    void choose(const std::string& thumbnail);
    /// Taps a category's icon until it takes its chosen look, and says whether it has.
    bool openCategory(const std::string& icon);
    /// The same, but it answers whether it worked.
    bool tryToChoose(const std::string& thumbnail);

    /// Seconds since a step was last taken, a sound last heard, or the scene began.
    double idleFor() const;

    /// Tells the camera that the step in hand is half done.
    void halfDone() { photograph("2-half"); }
    Session& session() const { return session_; }

private:
    const Step* dueStep();
    double sceneStart() const;
    void take(const Step& step);
    void photograph(std::string_view moment);
    void scrollTowards(const std::string& thumbnail);
    /// The height of the tallest thumbnail in view in the list of this one.
    float tallestInList(const std::string& thumbnail) const;
    /// The pictures that show outside the scroll lists, but for the hints.
    std::multiset<std::string> shownOutsideLists() const;
    Vec2 insideWindow(Vec2 point) const;

    Session& session_;
    Habits habits_;
    Vec2 finger_;
    bool wiggledRight_ = false;
    std::set<std::pair<double, std::string>> letGoOf_;  ///< by the scene's start and picture
    std::string step_;
    int stepNumber_ = 0;
    std::set<std::string> photographed_;
    double lastStepTaken_ = 0;
};

}  // namespace quorvamel::playtest
