#include <cfloat>
#include <chrono>

#include "engine/store_fixture.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

TEST_F(StoreTest, ALogThatMeetsTheEndOfTheRoomIsFoldedAndTheSaveTriedAgain) {
    fs::permissions(folder, fs::perms::all);
    EXPECT_TRUE(holdsForOrdinaryUser([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{40 * 1024, RLIM_INFINITY};  // the file and its log, each
        setrlimit(RLIMIT_FSIZE, &limit);
        Store store(folder);
        for (int coins = 1; coins <= 300; ++coins) {
            store.setInt("coins", coins);
            store.setInt(fmt::format("level {}", coins % 12), coins);
            store.flush();
        }
        store.waitUntilWritten();
        return warnings.lines.empty();
    }));
    const Store store(folder);
    EXPECT_EQ(std::tuple(store.getInt("coins"), store.getInt("level 0")), std::tuple(300, 300));
}

TEST_F(StoreTest, ATableThatDoesNotKeepWhatIsWrittenIsSetAsideAndItsValuesWrittenAfresh) {
    const std::string plain =
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
        "INSERT INTO kv VALUES('level', 3); CREATE TRIGGER t ";
    const std::pair<std::string, bool> cases[] = {
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value, saved_at INTEGER NOT NULL);"
         "INSERT INTO kv VALUES('level', 3, 1)",
         false},
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value CHECK(value < 100));"
         "INSERT INTO kv VALUES('level', 3)",
         false},
        {plain + "BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no'); END", false},
        {plain + "BEFORE INSERT ON kv BEGIN SELECT RAISE(IGNORE); END", false},
        {plain + "AFTER INSERT ON kv BEGIN UPDATE kv SET value = 0 WHERE key = new.key; END",
         false},
        // Keeps 167 as 167.0, which is what was written.
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value REAL); INSERT INTO kv VALUES('level', 3)",
         true},
    };
    for (int round = 0; const auto& [table, serves] : cases) {
        const fs::path data = folder / std::to_string(++round);
        makeFile(data, table);
        Store(data).setInt("coins", 167);
        const Store store(data);
        EXPECT_EQ(std::tuple(store.getInt("coins"), store.getInt("level")), std::tuple(167, 3))
            << table;
        EXPECT_EQ(fs::exists(data / "progress.db.damaged-1"), !serves) << table;
    }
    EXPECT_EQ(warnings.lines.size(), 5U);
}

// A save that replaces the row of another key, by way of a unique index without the key in it,
// keeps what it wrote and loses what was there, which no read-back of the saved keys sees.
TEST_F(StoreTest, ATableWhereOneKeysSaveCanTakeAnothersRowIsSetAside) {
    makeFile(
        folder,
        "CREATE TABLE kv(key TEXT PRIMARY KEY, value UNIQUE); INSERT INTO kv VALUES('level', 3)");
    Store(folder).setInt("coins", 3);
    const Store store(folder);
    EXPECT_EQ(std::tuple(store.getInt("coins"), store.getInt("level")), std::tuple(3, 3));
    EXPECT_TRUE(fs::exists(folder / "progress.db.damaged-1"));
}

TEST_F(StoreTest, ALockHeldByAnotherProgramDelaysNoSaveAndIsWaitedForAtQuit) {
    Store(folder).setInt("coins", 5);
    holdLockFor(1'600'000);  // past the wait at launch, within the one at quit
    {
        Store store(folder);
        for (int round = 0; round < 10; ++round) {
            store.setInt("coins", store.getInt("coins") + 1);
            const auto start = Clock::now();
            store.flush();
            EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(50)) << round;
        }
        store.waitUntilWritten();  // tried during play
    }
    wait(nullptr);
    EXPECT_EQ(Store(folder).getInt("coins"), 15);
    EXPECT_EQ(warnings.lines.size(), 1U);
}

TEST_F(StoreTest, TextReadsAsTheNumberThatTheFilesOwnEngineReadsInIt) {
    const char* texts[] = {"+582",     " 12abc ", "0x10",   "1e3",    " -7.5e-1 ", ".5",
                           "5.",       "-",       "+-1",    "1e+",    "1e+2x",     "inf",
                           "\v\f12\n", "1e400",   "-1e400", "1e-400", "1,5",       "00012"};
    sqlite3* engine = nullptr;
    sqlite3_open(":memory:", &engine);
    sqlite3_stmt* cast = nullptr;
    sqlite3_prepare_v2(engine, "SELECT CAST(?1 AS REAL)", -1, &cast, nullptr);
    Store store({});
    for (const char* text : texts) {
        sqlite3_reset(cast);
        sqlite3_bind_text(cast, 1, text, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(cast), SQLITE_ROW);
        const double number = std::clamp(sqlite3_column_double(cast, 0), -DBL_MAX, DBL_MAX);
        store.setString("text", text);
        EXPECT_EQ(store.getFloat("text"), std::clamp<double>(number, -FLT_MAX, FLT_MAX)) << text;
        EXPECT_EQ(store.getInt("text"),
                  static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX)))
            << text;
    }
    sqlite3_finalize(cast);
    sqlite3_close(engine);
    // As text, and as the bytes of a blob.
    for (const char* stored : {"'+582'", "X'2B353832'"}) {
        fs::remove(file);
        makeFile(folder, fmt::format("CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
                                     "INSERT INTO kv VALUES('coins', {})",
                                     stored));
        {
            Store saved(folder);
            saved.setInt("coins", saved.getInt("coins") + 1);
        }
        EXPECT_EQ(Store(folder).getInt("coins"), 583) << stored;
    }
    // Bytes after a zero byte are read too, and written back whole into a file moved over the
    // store's, which receives all that is held.
    fs::remove(file);
    makeFile(folder,
             "CREATE TABLE kv(key TEXT PRIMARY KEY, value); INSERT INTO kv VALUES('bytes', "
             "X'310032')");
    const std::string bytes(
        "1\0"
        "2",
        3);
    {
        Store store(folder);
        EXPECT_EQ(store.getString("bytes"), bytes);
        fs::copy_file(file, folder / "copy");
        fs::rename(folder / "copy", file);
        store.setInt("coins", 1);
    }
    EXPECT_EQ(Store(folder).getString("bytes"), bytes);
}

TEST_F(StoreTest, AReadOnlyFolderShowsWhatTheLogHolds) {
    Store(folder).setInt("coins", 5);
    if (fork() == 0) {
        sqlite3* writer = nullptr;
        sqlite3_open(file.c_str(), &writer);
        sqlite3_exec(writer, "PRAGMA journal_mode=WAL; UPDATE kv SET value = 7 WHERE key = 'coins'",
                     nullptr, nullptr, nullptr);
        _exit(0);  // as a kill of a writer with a log leaves it: the last save is in the log alone
    }
    wait(nullptr);
    ASSERT_TRUE(fs::exists(folder / "progress.db-wal"));
    fs::remove(folder / "progress.db-shm");  // none is kept, nor copied with the folder
    for (const auto& entry : fs::directory_iterator(folder))
        fs::permissions(entry, fs::perms{0444});
    fs::permissions(folder, fs::perms{0555});
    EXPECT_TRUE(holdsForOrdinaryUser([&] { return Store(folder).getInt("coins") == 7; }));
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace engine
