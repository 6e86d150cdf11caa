/*
 * Runs a Store against real files and checks what survives closing, killing, damage and refusal.
 * Most cases follow one path: a first Store writes, the case harms the file or its surroundings,
 * and a further Store on the same folder shows what reached the disk. The folder, the path of the
 * database and the list of warnings are shared with the fixture, and the warnings are counted as
 * closely as the values. Cases that depend on permissions or process limits do their work inside
 * holdsForOrdinaryUser and hand back a single bool.
 */
#include "engine/store_fixture.h"

namespace engine {
namespace {

TEST_F(StoreTest, KeepsEachTypeAndReadsOddValuesAsHarmlessNumbers) {
    {
        // The scope ends this store before the next one opens, so the checks read what was saved
        // and not what was held in memory.
        Store store(folder);
        store.setInt("int", INT_MIN);
        store.setFloat("float", 0.1f);
        store.setString("text", "it's 1");
        store.setString("huge", "1e300");
        store.setString("no number", "nan");
        store.setString("spaced", " \t167");
    }
    const Store store(folder);
    EXPECT_EQ(store.getInt("int"), INT_MIN);
    EXPECT_EQ(store.getFloat("float"), 0.1f);
    EXPECT_EQ(store.getString("text"), "it's 1");
    // 1e300 fits neither an int nor a float: as an int it is held to INT_MAX, and as a float it
    // must not become infinite.
    EXPECT_EQ(store.getInt("huge"), INT_MAX);
    EXPECT_EQ(store.getInt("spaced"), 167);
    EXPECT_TRUE(std::isfinite(store.getFloat("huge")));
    // "it's 1" gives 0 and not 1, since a number counts only at the start of the text. A NaN would
    // fail here too, as it equals nothing.
    for (const char* key : {"text", "no number", "missing"})
        EXPECT_EQ(store.getFloat(key), 0) << key;
}

TEST_F(StoreTest, AKillInTheMiddleOfWritingLosesNothingFlushedAndTearsNoFlush) {
    for (int round = 1; round <= 20; ++round) {
        const int flushed = killWhileCounting(round * 13);
        const Store store(folder);
        ASSERT_GE(flushed, round * 13);
        // The count may be ahead of what was reported, since a flush can be on disk before the
        // kill lets it be reported.
        EXPECT_GE(store.getInt("count"), flushed);
        // Both keys belong to the same flush, so differing values would mean that only part of one
        // was kept.
        EXPECT_EQ(store.getInt("copy"), store.getInt("count"));
    }
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

TEST_F(StoreTest, EveryDamagedFileIsSetAsideAndANewOneBegun) {
    std::ofstream(file) << "not a database, but somebody's progress";
    Store(folder).setString("long", std::string(50'000, 'x'));
    // The 50,000 characters spread over many pages; cutting at 6000 bytes keeps the start of the
    // file and loses the rest.
    fs::resize_file(file, 6000);
    Store(folder).setInt("coins", 5);
    EXPECT_EQ(Store(folder).getInt("coins"), 5);
    EXPECT_EQ(fs::file_size(folder / "progress.db.damaged-1"), 39U);
    // The second damaged file takes the next number, so the 39 bytes set aside first are not
    // overwritten.
    EXPECT_EQ(fs::file_size(folder / "progress.db.damaged-2"), 6000U);
    EXPECT_EQ(warnings.lines.size(), 2U);
}

TEST_F(StoreTest, AFileThatOnlyWritingFindsDamagedIsSetAsideAndWrittenAfresh) {
    {
        Store store(folder);
        store.setInt("coins", 5);
        store.setInt("level", 3);
    }
    constexpr int kPage = 4096;  // the third page is the index of the keys, which reading skips
    ASSERT_EQ(fs::file_size(file), 3U * kPage);
    std::fstream garbled(file, std::ios::in | std::ios::out | std::ios::binary);
    // The stream stays open, so without the flush the store below could still find the page
    // intact. The Zs cover bytes 8192 to 12287.
    garbled.seekp(2 * kPage) << std::string(kPage, 'Z') << std::flush;
    Store(folder).setInt("coins", 6);
    const Store store(folder);
    // Only coins was set again, so a level of 3 shows that the readable values were carried into
    // the new file.
    EXPECT_EQ(std::tuple(store.getInt("coins"), store.getInt("level")), std::tuple(6, 3));
    EXPECT_EQ(fs::file_size(folder / "progress.db.damaged-1"), 3U * kPage);
    EXPECT_EQ(warnings.lines.size(), 1U);
}

TEST_F(StoreTest, ATableOfAnotherShapeIsUsedByItsColumnNamesOrElseSetAside) {
    // The flag tells whether the table can be kept. The second has no unique key to replace a
    // value by, and the third cannot hold a text key such as TotalGems.
    const std::pair<const char*, bool> cases[] = {
        {"kv(value, key TEXT PRIMARY KEY)", true},
        {"kv(key, value)", false},
        {"kv(key INTEGER PRIMARY KEY, value)", false},
    };
    for (int round = 0; const auto& [table, serves] : cases) {
        const fs::path data = folder / std::to_string(++round);
        makeFile(data,
                 fmt::format("CREATE TABLE {}; INSERT INTO kv(key, value) VALUES(5, 167)", table));
        {
            Store store(data);
            store.setInt("TotalGems", store.getInt("5") + 1);
        }
        const Store store(data);
        // Every table must yield 167 for key 5, hence 168 here, even one that is set aside. Had
        // the columns been taken by position, the first table would hold 168 as a key.
        EXPECT_EQ(std::tuple(store.getInt("TotalGems"), store.has("168")), std::tuple(168, false))
            << table;
        EXPECT_EQ(fs::exists(data / "progress.db.damaged-1"), !serves) << table;
    }
}

TEST_F(StoreTest, AFileThatMayNotBeReadIsLeftAloneAndPlayGoesOnInMemory) {
    Store(folder).setInt("coins", 5);
    fs::permissions(folder, fs::perms::all);
    fs::permissions(file, fs::perms::none);
    EXPECT_TRUE(holdsForOrdinaryUser([&] {
        Store store(folder);
        // The unreadable 5 counts as 0, so the sum is 2 and not 7.
        store.setInt("coins", store.getInt("coins") + 2);
        store.flush();
        return store.getInt("coins") == 2 && warnings.lines.size() == 1 &&
               warnings.lines[0].find("Permission denied") != std::string::npos;
    }));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Store(folder).getInt("coins"), 5);
    EXPECT_FALSE(fs::exists(folder / "progress.db.damaged-1"));
}

TEST_F(StoreTest, WhatIsNotARegularFileIsLeftAloneAndPlayGoesOnInMemory) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pipe", [&] { mkfifo(file.c_str(), 0666); }},
        {"folder", [&] { fs::create_directory(file); }},
    };
    fs::permissions(folder, fs::perms::all);
    for (const auto& [kind, make] : cases) {
        make();
        EXPECT_TRUE(holdsForOrdinaryUser([&] {
            // Opening a pipe can block until its other end is opened; the alarm's signal then ends
            // the process instead of letting the test hang.
            alarm(5);
            Store store(folder);
            store.setInt("coins", 2);
            store.flush();
            return store.getInt("coins") == 2 && warnings.lines.size() == 1;
        })) << kind;
        EXPECT_FALSE(fs::is_regular_file(file)) << kind;
        // The one entry is the pipe or folder itself, so nothing was set aside or left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << kind;
        fs::remove(file);
    }
}

TEST_F(StoreTest, WhatIsNotARegularFileWhereTheJournalGoesIsSetAsideAndSavingGoesOn) {
    const fs::path journal = folder / "progress.db-journal";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pipe", [&] { mkfifo(journal.c_str(), 0666); }},
        {"folder", [&] { fs::create_directory(journal); }},
        {"link to a full device", [&] { fs::create_symlink("/dev/full", journal); }},
    };
    const fs::path aside = folder / "progress.db-journal.damaged-1";
    fs::permissions(folder, fs::perms::all);
    for (const auto& [kind, make] : cases) {
        for (const bool atLaunch : {true, false}) {
            EXPECT_TRUE(holdsForOrdinaryUser([&] {
                alarm(5);
                Store(folder).setInt("coins", 5);
                if (atLaunch) make();
                {
                    Store store(folder);
                    if (!atLaunch) make();
                    store.setInt("coins", store.getInt("coins") + 1);
                }
                // symlink_status looks at the link itself; following it would examine /dev/full
                // instead.
                return Store(folder).getInt("coins") == 6 && warnings.lines.size() == 1 &&
                       fs::exists(fs::symlink_status(aside)) &&
                       !fs::is_regular_file(fs::symlink_status(aside));
            })) << kind
                << (atLaunch ? " at launch" : " during play");
            // Empties the folder so that the name ending in damaged-1 is free again for the next
            // round.
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        }
    }
}

TEST_F(StoreTest, OnAFullDiskItIsStillReadAndReportedOnce) {
    Store(folder).setInt("coins", 5);
    fs::permissions(file, fs::perms::all);
    fs::permissions(folder, fs::perms::all);
    EXPECT_TRUE(holdsForOrdinaryUser([&] {
        // By default this signal kills a process that writes past its limit; ignored, it leaves
        // the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, 0};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        return countsOnFromFiveWithOneWarning();
    }));
    EXPECT_EQ(Store(folder).getInt("coins"), 5);
}

TEST_F(StoreTest, ANearlyFullDiskKeepsEverySaveAndTriesAgainAfterOneFails) {
    const auto limitFileSize = [](rlim_t bytes) {
        // Only the soft limit is lowered, because an ordinary user could not raise a lowered hard
        // limit again.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // The number is the level expected at the end: 3 was saved beforehand, while the empty file
    // has none and reads as 0.
    const std::pair<int, std::function<void()>> starts[] = {
        {3, [&] { Store(folder).setInt("level", 3); }},
        {0, [&] { std::ofstream{file}; }},  // as a first launch on a full disk leaves it
    };
    fs::permissions(folder, fs::perms::all);
    for (const auto& [level, start] : starts) {
        fs::remove(file);
        start();
        fs::permissions(file, fs::perms::all);
        EXPECT_TRUE(holdsForOrdinaryUser([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            limitFileSize(0);
            Store store(folder);
            store.setInt("coins", 1);
            store.flush();
            // The first save must have failed before the limit is raised, or there would be no
            // failure to recover from.
            store.waitUntilWritten();
            limitFileSize(256 * 1024);
            // These 499 saves have to fit in 256 KiB; adding just one page of 4096 bytes for each
            // would take about 2 MB.
            for (int coins = 2; coins <= 500; ++coins) {
                store.setInt("coins", coins);
                store.flush();
            }
            store.waitUntilWritten();
            return warnings.lines.size() == 1;
        }));
        const Store store(folder);
        EXPECT_EQ(std::tuple(store.getInt("coins"), store.getInt("level")), std::tuple(500, level));
    }
}

TEST_F(StoreTest, ALockHeldAtLaunchIsWaitedFor) {
    Store(folder).setInt("coins", 5);
    holdLockFor(500'000, "PRAGMA journal_mode=DELETE");
    {
        Store store(folder);
        store.setInt("coins", store.getInt("coins") + 1);
        store.flush();
    }
    wait(nullptr);
    // A launch that gave up on the lock would have counted from 0 and left 1.
    EXPECT_EQ(Store(folder).getInt("coins"), 6);
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
}

TEST_F(StoreTest, AReadOnlyOneIsStillReadAndReportedOnce) {
    Store(folder).setInt("coins", 5);
    // Neither the file can be written nor a journal created beside it.
    fs::permissions(file, fs::perms{0444});
    fs::permissions(folder, fs::perms{0555});
    EXPECT_TRUE(holdsForOrdinaryUser([&] { return countsOnFromFiveWithOneWarning(); }));
    // Gives back write access to the folder, without which nothing in it could be removed.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Store(folder).getInt("coins"), 5);
}

}  // namespace
}  // namespace engine
