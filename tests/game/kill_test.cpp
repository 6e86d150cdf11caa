#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "app/globals.h"
#include "app/keys.h"
#include "playtest/monkey.h"

namespace quorvamel::playtest {
namespace {

constexpr int kKillsPerLevel = 17;

struct Write {
    std::string key;
    std::string value;
};

/// The same play every time: a level, with a monkey that buys things and watches videos.
void play(int level, const std::filesystem::path& data,
          const std::function<void(std::string_view)>& stored) {
    Session session({.data = data, .listener = [&](std::string_view kind, std::string_view what) {
                         if (kind == "store") stored(what);
                     }});
    setCoins(400);
    Player player(session);
    const Monkey monkey(player, 1);
    session.goToLevel(level);
    player.finishLevel();
}

std::vector<Write> recordWrites(int level) {
    std::vector<Write> writes;
    play(level, {}, [&](std::string_view line) {
        const std::size_t blank = line.find(' ');
        writes.push_back({std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))});
    });
    return writes;
}

/// Kills the play a moment after so many writes, and answers how many it had confirmed by then.
std::size_t playAndKill(int level, const std::filesystem::path& data, std::size_t writes,
                        unsigned microseconds) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        play(level, data, [&](std::string_view) { std::ignore = write(ends[1], "w", 1); });
        _exit(0);
    }
    close(ends[1]);
    std::size_t confirmed = 0;
    char byte = 0;
    while (confirmed < writes && read(ends[0], &byte, 1) == 1) ++confirmed;
    usleep(microseconds);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &byte, 1) == 1) ++confirmed;
    close(ends[0]);
    return confirmed;
}

/// Whether the store is as it was after the confirmed writes, or after some more: a flush is on
/// disk a moment before it is confirmed.
bool holdsAtLeast(const Store& store, const std::vector<Write>& writes, std::size_t confirmed) {
    std::map<std::string, std::string> expected;
    for (const Write& write : writes) expected[write.key];
    const auto isStored = [&](const auto& entry) {
        return store.getString(entry.first) == entry.second;
    };
    for (std::size_t done = 0; const Write& write : writes) {
        expected[write.key] = write.value;
        if (++done >= confirmed && std::ranges::all_of(expected, isStored)) return true;
    }
    return false;
}

class Killed : public testing::TestWithParam<int> {};

TEST_P(Killed, TheNextLaunchHasAllThatWasStored) {
    const std::vector<Write> writes = recordWrites(GetParam());
    std::mt19937 random(GetParam());
    for (int kill = 0; kill < kKillsPerLevel; ++kill) {
        const TemporaryFolder data;
        const std::size_t after = 1 + random() % writes.size();
        const std::size_t confirmed = playAndKill(GetParam(), data.path(), after, random() % 2000);
        int coins = 0;
        bool finished = false;
        {
            const Store disk(data.path());
            ASSERT_TRUE(holdsAtLeast(disk, writes, confirmed))
                << "after " << confirmed << " writes";
            coins = disk.getInt(keys::kTotalGems);
            finished = disk.getBool(keys::levelComplete(GetParam()));
        }
        const Session relaunched({.data = data.path()});
        EXPECT_EQ(economy.TotalGems, coins);
        EXPECT_EQ(store().getBool(keys::levelComplete(GetParam())), finished);
    }
}

INSTANTIATE_TEST_SUITE_P(InLevel, Killed, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvamel::playtest
