/*
 * Disturbs a player that is finishing a level with bursts of random gestures, keys, native calls
 * and host changes. The monkey hooks into the session's frames, so whatever the player does drives
 * it: each frame checks the coins and, outside a burst, counts down to the next one. After a burst
 * it holds still until the trace shows that the player got on. runMonkey() repeats this in fresh
 * sessions with rising seeds until enough events were made.
 */
#include "playtest/monkey.h"

#include "app/globals.h"
#include "app/keys.h"
#include "playtest/native_calls.h"
#include "playtest/play_through.h"
#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

constexpr int kLongestCalm = 300;  // frames
constexpr int kLongestBurst = 60;  // events

void checkCoins() {
    if (economy.TotalGems < 0 || economy.TotalGems != store().getInt(keys::kTotalGems)) {
        throw Stuck(fmt::format("{} coins are held and {} stored", economy.TotalGems,
                                store().getInt(keys::kTotalGems)));
    }
}

}  // namespace

// between() draws from random_, so random_ has to be declared, and thus initialised, before
// framesToBurst_.
Monkey::Monkey(Player& player, unsigned seed)
    : player_(player),
      session_(player.session()),
      random_(seed),
      framesToBurst_(between(1, kLongestCalm)) {
    // The hook keeps this pointer, so the monkey must stay in place for as long as the session
    // draws frames.
    session_.aroundFrame = [this](const Callback& frame) {
        frame();
        checkCoins();
        // A burst runs frames of its own, which come back here; watching them could start bursts
        // within bursts.
        if (!bursting_) watch();
    };
}

void Monkey::watch() {
    // playerGotOn() stands first because it must read the trace even while a countdown runs, or
    // old news would count later. A count of 0 waits for progress; a fresh count of 1 bursts in
    // this same frame.
    if (playerGotOn() && framesToBurst_ == 0) framesToBurst_ = between(1, kLongestCalm);
    if (framesToBurst_ > 0 && --framesToBurst_ == 0) burst();
}

bool Monkey::playerGotOn() {
    // With 40 lines read and 43 there now, traceRead_ becomes 43 and the last 3 are searched.
    const auto news =
        std::span(session_.trace()).subspan(std::exchange(traceRead_, session_.trace().size()));
    return std::ranges::any_of(
        news, [](const TraceLine& line) { return line.kind == "scene" || line.what == kChime; });
}

void Monkey::burst() {
    bursting_ = true;
    interrupted_.insert(player_.lastStep());
    for (int left = between(1, kLongestBurst); left > 0; --left) act();
    // scribble() and pressOrLift() may leave the finger down.
    session_.release();
    // What the monkey itself set off must not pass for the player's progress, so the burst's lines
    // are skipped.
    traceRead_ = session_.trace().size();
    bursting_ = false;
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {100, &Monkey::tap},        {80, &Monkey::drag},          {30, &Monkey::scribble},
        {40, &Monkey::pressOrLift}, {40, &Monkey::pause},         {3, &Monkey::goHome},
        {4, &Monkey::pressBack},    {4, &Monkey::leaveAndReturn}, {24, &Monkey::callNative},
        {4, &Monkey::changeHost},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    // The weights add up to 329. A lot of 100 falls to 0 at tap(), while 101 leaves 1 and goes on,
    // so lots 101 to 180 drag. No lot exceeds the total, so the search ends within the table.
    int lot = between(1, total);
    const Habit* habit = kHabits;
    while ((lot -= habit->weight) > 0) ++habit;
    (this->*habit->act)();
    ++events_;
}

void Monkey::tap() {
    session_.tap(somewhere());
}

void Monkey::drag() {
    const Vec2 from = somewhere();
    session_.press(from);
    const auto arrow = player_.find(kArrow);
    const Vec2 to = arrow && between(0, 1) ? arrow->center() : somewhere();
    const int moves = between(1, 12);
    for (int move = 1; move <= moves; ++move) {
        session_.move(lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    session_.release();
}

void Monkey::scribble() {
    session_.press(somewhere());
    for (int left = between(2, 30); left > 0; --left) session_.move(somewhere());
}

void Monkey::pressOrLift() {
    between(0, 1) ? session_.press(somewhere()) : session_.release();
}

void Monkey::pause() {
    session_.wait(between(1, 45) * Session::kFrame);
}

// Leaving throws the scene's work away, and the late steps would hardly ever be reached if it
// happened without limit.
void Monkey::goHome() {
    if (exitsLeft_ == 0) return;
    session_.release();
    const std::string scene = player_.sceneName();
    // Each button is looked for afresh, since a tap may bring up the next.
    for (const char* button :
         {"SettingItem1", "SettingItem2", between(0, 7) ? "No_Button" : "Yes_Button"}) {
        const auto seen = player_.find(button);
        if (!seen) continue;
        session_.tap(seen->center());
        session_.wait(0.65);
    }
    // An exit is used up only if the scene has changed by now.
    if (player_.sceneName() != scene) --exitsLeft_;
}

void Monkey::pressBack() {
    session_.back();
}

void Monkey::leaveAndReturn() {
    session_.background();
    between(0, 1) ? callNative() : tap();
    session_.foreground();
}

void Monkey::callNative() {
    constexpr float kNumbers[] = {1, 1, 2, 3, 0, -1, 50, 90, 1e9f, NAN};
    const auto number = [&] { return kNumbers[between(0, std::ssize(kNumbers) - 1)]; };
    const NativeCall& native =
        nativeCalls()[between(0, static_cast<int>(nativeCalls().size()) - 1)];
    // Two numbers are drawn whatever the arity, which must not exceed 2.
    const std::array arguments{number(), number()};
    native.call(std::span(arguments).first(native.arity));
    session_.frame();
}

// A reward that the host does not grant at once comes late, or never, through callNative().
void Monkey::changeHost() {
    constexpr const char* kBanners[] = {"0", "0", "0", "50", "90px", "-4", "tall", "99999"};
    session_.host().bannerHeight = kBanners[between(0, std::ssize(kBanners) - 1)];
    session_.host().grantsReward = between(0, 1);
    session_.host().network = between(0, 3);
    session_.host().iconAdLoaded = between(0, 1);
}

// Both ends are included, and lowest must not exceed highest, so a list's last index is given as
// its size less one.
int Monkey::between(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(random_);
}

Vec2 Monkey::anywhere() {
    std::uniform_real_distribution share(0.f, 1.f);
    return view().windowSize().at({share(random_), share(random_)});
}

// Mostly at something in the scene; the ways out of it are left to goHome().
Vec2 Monkey::somewhere() {
    const std::vector<Seen> things = player_.look(".*");
    // The test for emptiness comes first, so no index is drawn for an empty list; otherwise one
    // point in four is taken from anywhere.
    const Vec2 point = things.empty() || between(0, 3) == 0
                           ? anywhere()
                           : things[between(0, static_cast<int>(things.size()) - 1)].center();
    const auto leadsOut = [point](const Seen& thing) {
        return matches(thing.picture, "SettingItem2|Yes_Button") && thing.box.contains(point);
    };
    // A point on a way out is drawn again even if another thing was aimed at.
    return std::ranges::any_of(things, leadsOut) ? somewhere() : point;
}

bool runMonkey(const MonkeyFlags& flags, const SessionOptions& options) {
    std::set<std::string> interrupted;
    long events = 0;
    int rounds = 0;
    for (SessionOptions round = options; events < flags.events; ++round.seed, ++rounds) {
        const int level =
            flags.level != 0 ? flags.level : static_cast<int>(round.seed % kLevelCount) + 1;
        Session session(round);
        if (round.seed % 5 < 2) setCoins(400);
        Player player(session);
        std::optional<Monkey> monkey;
        try {
            // A monkey in the menus mostly ends up in some other level.
            if (round.seed % 7 != 0) player.reachLevel(level);
            // The walk to the level above is undisturbed; from here on the hook is in place, so
            // the second reachLevel() has to cope with bursts.
            monkey.emplace(player, round.seed);
            player.reachLevel(level);
            player.finishLevel();
        } catch (const Stuck& stuck) {
            // The seed and level are written as flags, so that a new run can begin with this very
            // round.
            throw Stuck(fmt::format("--seed {} --level {}: {}", round.seed, level, stuck.what()));
        }
        if (!hadAllAssets(session)) return false;
        events += monkey->events();
        interrupted.insert(monkey->interrupted().begin(), monkey->interrupted().end());
    }
    fmt::print("{} events in {} finished levels, from {} different steps\n", events, rounds,
               interrupted.size());
    return true;
}

}  // namespace quorvamel::playtest
