/*
 * Tests a store whose file others touch: a second connection reads it, a copy replaces or
 * overwrites it, it is deleted, a foreign journal lies beside it, or its disk is full. The tests
 * save through a Store, then read back through a fresh Store or a separate connection, so that the
 * values come from the file. Checks that need another user or a disk of their own run in a forked
 * child, whose exit status brings back the answer; its warnings stay in its own memory, so the
 * child has to test them itself.
 */
#include <sys/mount.h>
#include <sys/stat.h>

#include <sched.h>

#include <optional>

#include "engine/store_fixture.h"

namespace engine {
namespace {

/// Answers what another connection, as another program would open, reads of a key.
int readElsewhere(const fs::path& file, const char* key) {
    sqlite3* reader = nullptr;
    sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(reader, 100);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(reader, "SELECT value FROM kv WHERE key = ?", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
    // A missing row, a lock held past the timeout and a failed prepare all give -1, which the
    // callers then see as a wrong value.
    const int value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(reader);
    return value;
}

TEST_F(StoreTest, AnotherProgramReadsTheLastSaveWhileTheGamePlays) {
    Store store(folder);
    for (int coins = 1; coins <= 5; ++coins) {
        store.setInt("TotalGems", coins);
        store.flush();
        store.waitUntilWritten();
        EXPECT_EQ(readElsewhere(file, "TotalGems"), coins);
    }
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

// As a tool that brings another device's copy does it, or as a hand that deletes the file.
TEST_F(StoreTest, WhatIsAtThePathAtASaveReceivesAllThatTheGameHolds) {
    // The rename puts another file at the path while the open store still has the old one. Its
    // coins of 40 have to give way to the game's, and its row elsewhere has to stay.
    const auto moveOver = [&] {
        makeFile(folder / "copy",
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
                 "INSERT INTO kv VALUES('coins', 40), ('elsewhere', 1)");
        fs::rename(folder / "copy" / "progress.db", file);
    };
    const std::tuple<const char*, std::function<void(Store&)>, std::size_t> cases[] = {
        {"moved over", [&](Store&) { moveOver(); }, 1},
        {"taken away", [&](Store&) { fs::remove(file); }, 1},
        {"moved over after a save that met a lock",
         [&](Store& store) {
             // Returns once the child has the lock, so the save of 55 meets it, and the file is
             // replaced after that attempt.
             holdLockFor(100'000);
             store.setInt("coins", 55);
             store.flush();
             store.waitUntilWritten();
             moveOver();
             wait(nullptr);
         },
         2},
    };
    for (const auto& [how, replace, warned] : cases) {
        fs::remove(file);
        {
            Store store(folder);
            store.setInt("level", 2);
            store.setInt("coins", 5);
            store.flush();
            store.waitUntilWritten();
            replace(store);
            for (const int coins : {6, 7}) {
                store.setInt("coins", coins);
                store.flush();
            }
        }
        // level was set only before the change, so finding 2 proves that more than the newly
        // changed key was written.
        const Store store(folder);
        EXPECT_EQ(std::tuple(store.getInt("coins"), store.getInt("level")), std::tuple(7, 2))
            << how;
        // Compares pointers, not text, which works because how comes from this same array. Just
        // the deleted file leaves no such row to keep.
        EXPECT_EQ(store.has("elsewhere"), how != std::get<0>(cases[1])) << how;
        EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-1")) << how;
        EXPECT_THAT(warnings.lines, testing::SizeIs(warned)) << how;
        warnings.lines.clear();
    }
    EXPECT_FALSE(fs::exists(folder / "progress.db-journal"));
    EXPECT_FALSE(fs::exists(folder / "progress.db-wal"));
}

// As a tool that copies a file over the store's does it: the same file, with older values in it.
TEST_F(StoreTest, AnOlderCopyWrittenIntoTheStoreReceivesAllThatTheGameHolds) {
    Store store(folder);
    const auto save = [&](int level, int coins) {
        store.setInt("level", level);
        store.setInt("coins", coins);
        store.flush();
        store.waitUntilWritten();
    };
    save(2, 5);
    fs::copy_file(file, folder / "older");
    save(3, 6);
    const auto inode = [&] {
        struct stat status {};
        stat(file.c_str(), &status);
        return status.st_ino;
    };
    const ino_t written = inode();
    // Opening for output empties the same file instead of replacing it, which the inode check
    // confirms. The temporary stream closes at the end of this statement, so the older bytes are
    // in place before the next save.
    std::ofstream(file, std::ios::binary)
        << std::ifstream(folder / "older", std::ios::binary).rdbuf();
    ASSERT_EQ(inode(), written);
    // Only coins is set here, so level 3 in the file, where the copy had 2, comes from what the
    // store held.
    store.setInt("coins", 7);
    store.flush();
    store.waitUntilWritten();
    EXPECT_EQ(std::tuple(readElsewhere(file, "level"), readElsewhere(file, "coins")),
              std::tuple(3, 7));
}

TEST_F(StoreTest, AnEmptyJournalThatThisUserMayNotWriteStopsNoSave) {
    Store(folder).setInt("coins", 5);
    std::ofstream(folder / "progress.db-journal").flush();  // as a killed game of another user's
    // The journal keeps the mode it was created with. A child that has dropped from root may still
    // remove it, since that takes write permission on the folder alone.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(file, fs::perms::all);
    EXPECT_TRUE(holdsForOrdinaryUser([&] {
        Store store(folder);
        store.setInt("coins", 6);
        store.flush();
        store.waitUntilWritten();
        return warnings.lines.empty();
    }));
    EXPECT_EQ(Store(folder).getInt("coins"), 6);
}

/// Runs a check in a process that sees a small disk of its own in place of the folder, with this
/// much room left on it.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& folder) : folder_(folder) {}

    /// Whether the check holds; nothing where no disk could be made, as only root may.
    std::optional<bool> holds(off_t room, const std::function<bool()>& check) const {
        const pid_t child = fork();
        if (child == 0) _exit(!make(room) ? kCannotMake : check() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMake) return std::nullopt;
        return status == 0;
    }

private:
    static constexpr int kCannotMake = 2;

    bool make(off_t room) const {
        // The order matters: a mount namespace of its own first, then private propagation, so that
        // the disk mounted last does not show outside the child and goes when the child exits.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1536k") != 0) {
            return false;
        }
        const fs::path filler = folder_ / "filler";
        std::ofstream out(filler);
        // Flushing each 4 KiB block makes the stream fail as soon as the disk is full, after about
        // 384 blocks. Cutting 32 KiB off the end then frees 8 of them.
        while (out << std::string(4096, 'x') << std::flush) {
        }
        out.close();
        fs::resize_file(filler, fs::file_size(filler) - room);
        return true;
    }

    fs::path folder_;
};

// The defaults of a first launch, then a lap's coins and levels, each saved at once.
TEST_F(StoreTest, ANearlyFullDiskKeepsEverySave) {
    const auto held = SmallDisk(folder).holds(32 * 1024, [&] {
        {
            Store store(folder);
            for (int key = 1; key <= 120; ++key) store.setInt(fmt::format("default {}", key), 1);
            store.flush();
            for (int coins = 1; coins <= 568; ++coins) {
                store.setInt("TotalGems", coins);
                // 568 / 47 is 12, so the last level is set at 564 coins, which the check below
                // relies on.
                if (coins % 47 == 0)
                    store.setBool(fmt::format("LevelComplate_{}", coins / 47), true);
                store.flush();
            }
        }
        const Store store(folder);
        return store.getInt("TotalGems") == 568 && store.getBool("LevelComplate_12") &&
               store.getInt("default 120") == 1 && warnings.lines.empty();
    });
    if (!held) GTEST_SKIP() << "no small disk can be made here";
    EXPECT_TRUE(*held);
}

TEST_F(StoreTest, AFirstLaunchWithoutRoomKeepsAllOnceThereIsRoom) {
    // Every round mounts a new disk in a new child, so nothing left by one reaches the next.
    for (const int room : {0, 8, 12, 16, 24}) {
        const auto held = SmallDisk(folder).holds(room * 1024, [&] {
            {
                Store store(folder);
                store.setInt("default", 1);
                store.flush();
                store.waitUntilWritten();
                // Emptying the filler frees nearly the whole disk. default was set before that and
                // never again, so finding it later shows that a first save without room is not
                // lost.
                fs::resize_file(folder / "filler", 0);
                for (int coins = 1; coins <= 20; ++coins) {
                    store.setInt("TotalGems", coins);
                    store.flush();
                }
            }
            const Store store(folder);
            return std::tuple(store.getInt("TotalGems"), store.getInt("default")) ==
                       std::tuple(20, 1) &&
                   warnings.lines.size() <= 1;
        });
        if (!held) GTEST_SKIP() << "no small disk can be made here";
        EXPECT_TRUE(*held) << room << " KiB";
    }
}

}  // namespace
}  // namespace engine
