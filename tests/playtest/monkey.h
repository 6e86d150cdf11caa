#pragma once

#include <random>

#include "playtest/player.h"

namespace quorvamel::playtest {

/// Breaks in on whoever plays a session, at any frame, with a burst of random input.
///
/// After a burst it keeps still until the player has achieved something. A dead end therefore
/// leaves the player stuck, and is not undone by the next burst.
class Monkey {
public:
    Monkey(Player& player, unsigned seed);
    ~Monkey() { session_.aroundFrame = nullptr; }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    long events() const { return events_; }
    /// The player's steps that a burst has begun in.
    const std::set<std::string>& interrupted() const { return interrupted_; }

private:
    void watch();
    bool playerGotOn();
    void burst();
    void act();

    void tap();
    void drag();
    void scribble();
    void pressOrLift();
    void pause();
    void goHome();
    void pressBack();
    void leaveAndReturn();
    void callNative();
    void changeHost();

    int between(int lowest, int highest);
    Vec2 anywhere();
    Vec2 somewhere();

    Player& player_;
    Session& session_;
    std::mt19937 random_;
    int framesToBurst_;
    int exitsLeft_ = 2;
    bool bursting_ = false;
    std::size_t traceRead_ = 0;
    long events_ = 0;
    std::set<std::string> interrupted_;
};

struct MonkeyFlags {
    long events = 0;
    int level = 0;  ///< 0: each in turn
};

/// Has the player finish level after level under a monkey, each from a fresh launch, until that
/// many events have happened. Throws Stuck, naming the seed and the level.
bool runMonkey(const MonkeyFlags& flags, const SessionOptions& options);

}  // namespace quorvamel::playtest
