#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>

#include <csignal>
#include <map>
#include <regex>

#include "app/globals.h"
#include "app/keys.h"
#include "playtest/monkey.h"
#include "screens/map/progress.h"

namespace quorvamel::playtest {
namespace {

constexpr int kKillsPerLevel = 17;
constexpr int kKillsAnywhere = 4;  // the others come just after one of the level's own saves

/// Coins, purchases, decorations and completion: what the child makes of a level.
const std::regex kLevelsOwnKey(
    "TotalGems|LevelComplate_.*|V[67]ViewComplate_.*|Purchase(Coin)?Item_.*|SliderTop|SpringInt|"
    "TileDesignInt|TreeSeInt|(IsHouseItem|CarItemInt|DogHosetInt|DogItemInt|FlowerInt|ToysInt|"
    "ToysPosX|ToysPosY)_.*");

using Values = std::map<std::string, std::string>;

/// Every key of those kinds that a level could set, numbered more widely than any level does.
std::set<std::string> everyLevelsOwnKey() {
    constexpr int kMost = 20;
    std::set<std::string> all{keys::kTotalGems, keys::kSliderTop, keys::kSpring, keys::kTileDesign,
                              keys::kBushShape};
    for (int n = 1; n <= kMost; ++n) {
        for (auto* key :
             {keys::levelComplete, keys::bathroomViewComplete, keys::kitchenViewComplete,
              keys::houseItem, keys::carItem, keys::dogHouseItem, keys::dogItem, keys::flower,
              keys::toy, keys::toyX, keys::toyY})
            all.insert(key(n));
        for (int panel = 1; panel <= kLevelCount; ++panel) {
            for (int level = 1; level <= kLevelCount; ++level) {
                all.insert(keys::coinUnlock(level, panel, n));
                all.insert(keys::videoUnlock(level, panel, n));
            }
        }
    }
    return all;
}

struct Write {
    std::string key;
    std::string value;
};

/// The end of a frame that changed what the game holds of the level's own keys.
struct Save {
    std::size_t writesBefore;
    Values held;
};

struct Recording {
    std::set<std::string> keys;    ///< the level's own that it writes or changes
    std::set<std::string> stored;  ///< the level's own that it writes
    std::vector<Write> writes;
    std::vector<Save> saves;
};

/// What a play is told of as it goes.
struct Watch {
    std::set<std::string> keys;  ///< the level's own, looked at after each frame
    std::function<void(std::string_view)> stored;
    std::function<void(const Values&)> saved;
    std::function<void()> levelBegins = [] {};
    std::function<void()> levelEnds = [] {};
};

/// The decoration slots that a launch loads: nothing in a later one comes back at the next launch.
constexpr std::size_t kSlotsLoaded = 10;
const std::regex kSlotKey(
    "(IsHouseItem|CarItemInt|DogHosetInt|DogItemInt|FlowerInt|ToysInt|ToysPosX|ToysPosY)_([0-9]+)");

bool isBeyondTheLoadedSlots(const std::string& key) {
    std::smatch slot;
    return std::regex_match(key, slot, kSlotKey) && std::stoul(slot[2]) > kSlotsLoaded;
}

/// Reads one of the game's own numbers as the store would write it, if it is to be stored.
using OwnNumber = std::function<std::optional<std::string>()>;

/// The keys that the game also keeps as its own numbers. A zero that was never stored reads the
/// same as none, since a missing key reads as zero.
const std::map<std::string, OwnNumber, std::less<>>& ownNumbers() {
    static const auto all = [] {
        std::map<std::string, OwnNumber, std::less<>> own;
        const auto add = [&](const std::string& key, const auto& number) {
            own[key] = [key, &number]() -> std::optional<std::string> {
                using Number = std::remove_cvref_t<decltype(number)>;
                if (!store().has(key) && number == Number{}) return std::nullopt;
                return fmt::format("{}", std::is_same_v<Number, bool> ? +number : number);
            };
        };
        for (std::size_t i = 1; i <= kSlotsLoaded; ++i) {
            const int n = static_cast<int>(i);
            add(keys::houseItem(n), decor.IsHouseItem[i]);
            add(keys::carItem(n), decor.CarItemInt[i]);
            add(keys::dogHouseItem(n), decor.DogHosetInt[i]);
            add(keys::dogItem(n), decor.DogItemInt[i]);
            add(keys::flower(n), decor.FlowerInt[i]);
            add(keys::toy(n), decor.ToysInt[i]);
            add(keys::toyX(n), decor.ToysPosX[i]);
            add(keys::toyY(n), decor.ToysPosY[i]);
        }
        add(keys::kTileDesign, decor.TileDesignInt);
        add(keys::kBushShape, decor.TreeSeInt);
        add(keys::kSliderTop, decor.SliderTop);
        add(keys::kSpring, decor.SpringInt);
        return own;
    }();
    return all;
}

/// What the game holds of these keys: its own numbers where it keeps them, such as the coins as
/// it counts them, so that a value that it never stores shows too.
Values ownOrStored(const std::set<std::string>& keys) {
    Values values;
    for (const std::string& key : keys) {
        const auto own = ownNumbers().find(key);
        const auto number = own != ownNumbers().end() ? own->second() : std::nullopt;
        values[key] = number ? *number : store().getString(key);
    }
    values[keys::kTotalGems] = std::to_string(economy.TotalGems);
    return values;
}

/// The choices that the level map forgets while their level is unfinished.
const std::pair<int, std::regex> kForgottenOnTheMap[] = {
    {place::kPool, std::regex("TileDesignInt|Toys(Int|PosX|PosY)_.*")},
    {place::kDogDressUp, std::regex("DogItemInt_.*")},
    {place::kGarden, std::regex("TreeSeInt|FlowerInt_.*")},
};

bool isForgottenOnTheMap(const std::string& key) {
    return std::ranges::any_of(kForgottenOnTheMap, [&](const auto& choices) {
        return !isLevelFinished(choices.first) && std::regex_match(key, choices.second);
    });
}

/// The map forgets those choices in memory only, and again at every visit, so that a relaunch
/// shows the same as the game: where the game holds what the map forgot, the store's value
/// stands. A lost save is then missed only where the child chose what the map forgets to.
Values held(const std::set<std::string>& keys) {
    Values values = ownOrStored(keys);
    const Decorations chosen = decor;
    forgetUnfinishedChoices();
    const Values forgotten = ownOrStored(keys);
    decor = chosen;
    for (auto& [key, value] : values) {
        if (isForgottenOnTheMap(key) && value == forgotten.at(key)) value = store().getString(key);
    }
    return values;
}

void watchFrames(Session& session, const Watch& watch) {
    session.aroundFrame = [&, frame = session.aroundFrame,
                           last = held(watch.keys)](const Callback& step) mutable {
        frame(step);
        // A save counts once it has reached the disk.
        store().waitUntilWritten();
        if (Values now = held(watch.keys); now != last) watch.saved(last = std::move(now));
    };
}

/// The same play every time: a level, with a monkey that buys things and watches videos.
void play(int level, const std::filesystem::path& data, const Watch& watch) {
    Session session({.data = data, .listener = [&](std::string_view kind, std::string_view what) {
                         if (kind == "store") watch.stored(what);
                     }});
    setCoins(400);
    Player player(session);
    const Monkey monkey(player, 1);
    watchFrames(session, watch);
    watch.levelBegins();
    session.goToLevel(level);
    player.finishLevel();
    watch.levelEnds();
}

Write writeOf(std::string_view line) {
    const std::size_t blank = line.find(' ');
    return {std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
}

/// Which of the level's own keys a play sets after the launch: those that the store writes, and
/// those that the game holds another value for at the end than at the start, so that one that it
/// sets but never writes is watched too.
std::set<std::string> learnKeys(int level) {
    const std::set<std::string> candidates = everyLevelsOwnKey();
    bool begun = false;
    Values atStart;
    Watch watch{.stored =
                    [&](std::string_view line) {
                        std::string key = writeOf(line).key;
                        if (begun && std::regex_match(key, kLevelsOwnKey))
                            watch.keys.insert(std::move(key));
                    },
                .saved = [](const Values&) {}};
    watch.levelBegins = [&] {
        begun = true;
        atStart = held(candidates);
    };
    watch.levelEnds = [&] {
        for (const auto& [key, value] : held(candidates)) {
            if (atStart[key] != value) watch.keys.insert(key);
        }
    };
    play(level, {}, watch);
    return watch.keys;
}

/// Plays twice: once to learn the keys to watch, once to record it.
///
/// The store names a key as written only once the transaction holding it has committed, so what
/// it names stands for the disk; the kills then read the disk itself.
Recording record(int level) {
    Recording recording{.keys = learnKeys(level)};
    bool begun = false;
    const Watch watch{.keys = recording.keys,
                      .stored =
                          [&](std::string_view line) {
                              Write write = writeOf(line);
                              if (begun && std::regex_match(write.key, kLevelsOwnKey))
                                  recording.stored.insert(write.key);
                              recording.writes.push_back(std::move(write));
                          },
                      .saved =
                          [&](const Values& held) {
                              recording.saves.push_back({recording.writes.size(), held});
                          },
                      .levelBegins = [&] { begun = true; }};
    play(level, {}, watch);
    return recording;
}

struct Count {
    std::size_t writes = 0;
    std::size_t saves = 0;

    void add(char byte) { ++(byte == 's' ? saves : writes); }
};

/// A kill of a play: when it comes, and what the play had confirmed by then. The child makes its
/// temporary files in `temporary`.
struct Kill {
    Count until;
    unsigned microseconds = 0;  ///< after the play has confirmed that much
    TemporaryFolder data;
    TemporaryFolder temporary;
    Count confirmed;
    pid_t child = 0;
    int news = -1;  ///< what the child confirms, a byte each
    bool reached = false;
    std::chrono::steady_clock::time_point due;
};

// Kills come a few at a time, each in a process of its own: one after another, the kills of the
// longest level took over ten minutes under the sanitizers.
constexpr std::size_t kKillsAtOnce = 4;

void startPlay(int level, const Recording& recording, Kill& kill) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    kill.child = fork();
    // A kill of -1 would reach every process.
    if (kill.child < 0) throw std::runtime_error("cannot start a play");
    if (kill.child == 0) {
        close(ends[0]);
        setenv("TMPDIR", kill.temporary.path().c_str(), 1);
        const Watch watch{.keys = recording.keys,
                          .stored = [&](std::string_view) { std::ignore = write(ends[1], "w", 1); },
                          .saved = [&](const Values&) { std::ignore = write(ends[1], "s", 1); }};
        play(level, kill.data.path(), watch);
        _exit(0);
    }
    close(ends[1]);
    kill.news = ends[0];
}

// Reads what the child has confirmed; once it has confirmed enough, or ended, its kill is due.
void hear(Kill& kill) {
    char bytes[64];
    const ssize_t count = read(kill.news, bytes, sizeof bytes);
    for (ssize_t i = 0; i < count; ++i) kill.confirmed.add(bytes[i]);
    const bool enough =
        kill.confirmed.writes >= kill.until.writes && kill.confirmed.saves >= kill.until.saves;
    if (!kill.reached && (enough || count <= 0)) {
        kill.reached = true;
        kill.due = std::chrono::steady_clock::now() + std::chrono::microseconds(kill.microseconds);
    }
}

void end(Kill& kill) {
    ::kill(kill.child, SIGKILL);
    waitpid(kill.child, nullptr, 0);
    char byte = 0;
    while (read(kill.news, &byte, 1) == 1) kill.confirmed.add(byte);
    close(kill.news);
}

/// Plays the level once for each kill, a few at a time, and kills each play a moment after it
/// has confirmed so many writes or so many saves.
void playAndKill(int level, const Recording& recording, std::deque<Kill>& kills) {
    std::vector<Kill*> running;
    auto waiting = kills.begin();
    while (waiting != kills.end() || !running.empty()) {
        for (; waiting != kills.end() && running.size() < kKillsAtOnce; ++waiting) {
            startPlay(level, recording, *waiting);
            running.push_back(&*waiting);
        }
        std::vector<pollfd> listening;
        auto soonest = std::chrono::steady_clock::time_point::max();
        for (Kill* kill : running) {
            if (!kill->reached) listening.push_back({.fd = kill->news, .events = POLLIN});
            if (kill->reached) soonest = std::min(soonest, kill->due);
        }
        const auto now = std::chrono::steady_clock::now();
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(
            soonest == std::chrono::steady_clock::time_point::max() ? std::chrono::seconds(1)
                                                                    : std::max(soonest - now, {}));
        const timespec timeout{.tv_sec = wait.count() / 1'000'000'000,
                               .tv_nsec = wait.count() % 1'000'000'000};
        ppoll(listening.data(), listening.size(), &timeout, nullptr);
        for (const pollfd& heard : listening) {
            if (heard.revents) hear(**std::ranges::find(running, heard.fd, &Kill::news));
        }
        std::erase_if(running, [](Kill* kill) {
            const bool due = kill->reached && std::chrono::steady_clock::now() >= kill->due;
            if (due) end(*kill);
            return due;
        });
    }
}

/// Whether each value that the game held at the end of the last confirmed save is on disk, or
/// was written again since.
bool keptSave(const Recording& recording, std::size_t saves, const Values& stored,
              std::size_t writes) {
    if (saves == 0) return true;
    const Save& save = recording.saves[saves - 1];
    const auto since =
        std::span(recording.writes).subspan(0, writes).subspan(std::min(save.writesBefore, writes));
    return std::ranges::all_of(save.held, [&](const auto& entry) {
        const auto found = stored.find(entry.first);
        return (found != stored.end() ? found->second : "") == entry.second ||
               std::ranges::find(since, entry.first, &Write::key) != since.end();
    });
}

/// Whether the store is as it was after the confirmed writes, or after some more, and holds the
/// last confirmed save: a flush is on disk a moment before it is confirmed.
bool holdsAtLeast(const Store& store, const Recording& recording, Count confirmed) {
    Values expected;
    for (const Write& write : recording.writes) expected[write.key];
    const auto isStored = [&](const auto& entry) {
        return store.getString(entry.first) == entry.second;
    };
    for (std::size_t done = 0; const Write& write : recording.writes) {
        expected[write.key] = write.value;
        if (++done >= confirmed.writes && std::ranges::all_of(expected, isStored) &&
            keptSave(recording, confirmed.saves, expected, done)) {
            return true;
        }
    }
    return false;
}

/// Names the first value that the game held at the end of a frame but had not yet stored.
std::string firstUnstored(const Recording& recording) {
    Values stored;
    std::size_t done = 0;
    for (const Save& save : recording.saves) {
        for (; done < save.writesBefore; ++done)
            stored[recording.writes[done].key] = recording.writes[done].value;
        for (const auto& [key, value] : save.held) {
            if (stored[key] != value) return fmt::format("{} {}", key, value);
        }
    }
    return "";
}

/// Where a kill comes: after any write, or after one of the level's own saves.
Count killAfter(int kill, const Recording& recording, std::mt19937& random) {
    if (kill < kKillsAnywhere) return {.writes = 1 + random() % recording.writes.size()};
    return {.saves = 1 + random() % recording.saves.size()};
}

class Killed : public testing::TestWithParam<int> {};

TEST_P(Killed, TheNextLaunchHasAllThatWasStored) {
    const Recording recording = record(GetParam());
    ASSERT_FALSE(recording.saves.empty());
    EXPECT_EQ(firstUnstored(recording), "") << "held at the end of a frame";
    EXPECT_THAT(recording.stored,
                testing::Not(testing::Contains(testing::Truly(
                    [](const std::string& key) { return isBeyondTheLoadedSlots(key); }))))
        << "stored where no launch loads it";
    std::mt19937 random(GetParam());
    std::deque<Kill> kills;
    for (int kill = 0; kill < kKillsPerLevel; ++kill) {
        kills.emplace_back().until = killAfter(kill, recording, random);
        kills.back().microseconds = random() % 2000;
    }
    playAndKill(GetParam(), recording, kills);
    for (const Kill& kill : kills) {
        const Count& confirmed = kill.confirmed;
        EXPECT_TRUE(std::filesystem::is_empty(kill.temporary.path()))
            << "a killed launch left files";
        int coins = 0;
        bool finished = false;
        {
            const Store disk(kill.data.path());
            ASSERT_TRUE(holdsAtLeast(disk, recording, confirmed))
                << "after " << confirmed.writes << " writes and " << confirmed.saves << " saves";
            coins = disk.getInt(keys::kTotalGems);
            finished = disk.getBool(keys::levelComplete(GetParam()));
        }
        const Session relaunched({.data = kill.data.path()});
        EXPECT_EQ(economy.TotalGems, coins);
        EXPECT_EQ(store().getBool(keys::levelComplete(GetParam())), finished);
    }
}

INSTANTIATE_TEST_SUITE_P(InLevel, Killed, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvamel::playtest
