#pragma once

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "engine/engine_fixture.h"

namespace engine {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
protected:
    bool countsOnFromFiveWithOneWarning() {
        Store store(folder);
        for (int i = 0; i < 3; ++i) {
            store.setInt("coins", store.getInt("coins") + 1);
            store.flush();
        }
        store.waitUntilWritten();
        return store.getInt("coins") == 8 && warnings.lines.size() == 1;
    }

    /// Runs a check in a process that file permissions apply to, as they do not to root.
    static bool holdsForOrdinaryUser(const std::function<bool()>& check) {
        constexpr uid_t kNobody = 65534;
        const pid_t child = fork();
        if (child == 0) _exit((geteuid() != 0 || setuid(kNobody) == 0) && check() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    /// Counts on in two keys, flush after flush, and tells the pipe of each.
    [[noreturn]] void countForEver(int pipe) {
        Store store(folder);
        for (int count = store.getInt("count") + 1;; ++count) {
            store.setInt("count", count);
            store.setString("copy", std::to_string(count) + std::string(5000, ' '));
            store.flush();
            store.waitUntilWritten();
            if (write(pipe, &count, sizeof count) < 0) _exit(1);
        }
    }

    /// Answers the last count that is known to have been flushed.
    int killWhileCounting(int flushes) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) countForEver(ends[1]);
        close(ends[1]);
        int count = 0;
        while (read(ends[0], &count, sizeof count) > 0) {
            if (--flushes == 0) kill(child, SIGKILL);
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);
        return count;
    }

    /// Makes the store's file with this table, and the rows and triggers that follow it.
    void makeFile(const fs::path& data, const std::string& sql) const {
        fs::create_directories(data);
        sqlite3* database = nullptr;
        sqlite3_open((data / "progress.db").c_str(), &database);
        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }

    /// Has another process hold the store's write lock for a while from now on; wait() ends it.
    void holdLockFor(useconds_t span, const char* sql = "") const {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        if (fork() == 0) {
            sqlite3* other = nullptr;
            sqlite3_open(file.c_str(), &other);
            sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
            sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            std::ignore = write(ends[1], "!", 1);
            usleep(span);
            _exit(sqlite3_close_v2(other) == SQLITE_OK ? 0 : 1);
        }
        char held = 0;
        EXPECT_EQ(read(ends[0], &held, 1), 1);
        close(ends[0]);
        close(ends[1]);
    }

    quorvamel::playtest::TemporaryFolder temporary;
    const fs::path folder = temporary.path();
    const fs::path file = folder / "progress.db";
    Warnings warnings;
};

}  // namespace engine
