/*
 * Runs the built programs through a shell, and the folder lock in child processes, because exit
 * statuses, signals and locks between copies can only be seen from outside a process. The program
 * tests give a command line to runInShell and examine the status and text it returns. The lock
 * tests fork, so that a child can give up root or hold a lock while the test itself goes on.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <regex>

#include "desktop/launch_options.h"
#include "engine/store.h"
#include "playtest/temporary_folder.h"

namespace quorvamel {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The status is the shell's exit code, which is that of the last command in the line; the output
// holds standard error as well.
struct Outcome {
    int status;
    std::string output;
};

/// Runs a shell command in the build folder, with a home of its own and no display.
Outcome runInShell(const std::string& command) {
    const playtest::TemporaryFolder home;
    // Clearing these variables keeps the desktop of whoever runs the tests out of the result; a
    // command that needs a video driver sets it itself. The parentheses make the redirection cover
    // the whole command, pipelines included.
    const std::string line = fmt::format(
        "cd '{}'; export HOME='{}'; unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME XDG_RUNTIME_DIR "
        "SDL_VIDEODRIVER; ({}) 2>&1",
        defaultAssetFolder().parent_path().string(), home.path().string(), command);
    FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    // The letter is an int so that EOF differs from every byte. The output is read to its end
    // before pclose, so a program that prints a lot is neither blocked nor cut off.
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST(Programs, RefuseBadInputByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"./quorvamel --colour", "--colour"},
        {"./quorvamel --size 800", "--size: 800"},
        {"./quorvamel --size 0x600", "--size: 0x600"},
        {"./quorvamel --size 800x600x2", "--size: 800x600x2"},
        {"./quorvamel --assets /no/such/folder", "no assets in /no/such/folder"},
        {"./quorvamel", "no usable display"},
        {"SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software ./quorvamel", "cannot erase"},
        {"./playtest", "mode is required"},
        {"./playtest dance", "dance"},
        {"./playtest script --seed many -", "--seed"},
        {"./playtest script --seed 0x10 -", "--seed: 0x10"},
        {"./playtest play --level 0x1", "--level: 0x1"},
        {"./playtest monkey --events -1", "--events: -1"},
        {"timeout 60 ./playtest monkey --events 99999999999999999999",
         "--events: 99999999999999999999"},
        {"./playtest script /no/such/file", "cannot read /no/such/file"},
        {"printf 'wait 1\\n\\njump' | ./playtest script -", "line 3 (jump): unknown command"},
        {"echo down 5 | ./playtest script -", "line 1 (down 5): too few"},
        {"echo up 5 | ./playtest script -", "line 1 (up 5): too many"},
        {"echo wait 1s | ./playtest script -", "bad number 1s"},
        {"echo wait nan | ./playtest script -", "nan is not within"},
        {"echo level 13 | ./playtest script -", "13 is not within 1 to 12"},
        {"echo native explode | ./playtest script -", "unknown native explode"},
        {"echo shot /no/such/a.png | ./playtest script -", "cannot save /no/such/a.png"},
    };
    for (const auto& [command, message] : cases) {
        const Outcome outcome = runInShell(command);
        EXPECT_NE(outcome.status, 0) << command;
        EXPECT_THAT(outcome.output, HasSubstr(message)) << command;
    }
}

TEST(Programs, TheGamePlaysWithoutAnAudioDeviceAndKeepsProgressInTheDataFolderToItself) {
    // The game runs in the background until its store appears, and the loop also ends if the game
    // dies first. The playtest then tries the same folder and must exit with 1. Last, the game is
    // told to end, and wait passes its exit status on, so a total status of 0 means that it closed
    // in good order.
    const Outcome outcome = runInShell(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none ./quorvamel --size 284x160 --verbose & "
        "while kill -0 $! && [ ! -e ~/.local/share/quorvamel/progress.db ]; do sleep 0.1; done; "
        "./playtest play --level 1 --straight --data ~/.local/share/quorvamel; "
        "echo second copy $?; kill $! && wait $!");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("no audio device"));
    EXPECT_THAT(outcome.output, HasSubstr("main: initApp"));
    EXPECT_THAT(outcome.output, HasSubstr("is in use by another copy of the game"));
    EXPECT_THAT(outcome.output, HasSubstr("second copy 1\n"));
}

/// Whether a check holds for the owner of the folder, run as an ordinary user where the tests run
/// as root, to whom modes do not apply.
bool holdsForOwnerOf(const std::filesystem::path& folder, const std::function<bool()>& check) {
    constexpr uid_t kNobody = 65534;
    // Giving up root cannot be undone, so it happens in a child. The folder is handed over first,
    // while the child still has the right to do so. The child leaves by _exit, which runs none of
    // the clean-up that belongs to the test process.
    const pid_t child = fork();
    if (child == 0) {
        const bool root = geteuid() == 0;
        _exit((!root || (chown(folder.c_str(), kNobody, kNobody) == 0 && setuid(kNobody) == 0)) &&
                      check()
                  ? 0
                  : 1);
    }
    // Starting at -1 makes the answer false when there is no child to wait for; a child ended by a
    // signal gives a status other than 0 as well.
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

TEST(FolderLockTest, TwoCopiesNeverBothKeepProgressInOneFolderWhateverItsMode) {
    namespace fs = std::filesystem;
    const playtest::TemporaryFolder temporary;
    // Others may pass through this folder, which the child needs to reach the one inside it after
    // it has changed user.
    fs::permissions(temporary.path(), fs::perms{0711});
    const std::pair<fs::perms, bool> cases[] = {
        {fs::perms{0333}, true},   // may be written, not listed
        {fs::perms{0555}, true},   // may be listed, not written
        {fs::perms{0111}, false},  // neither: nothing can be locked
    };
    for (const auto& [mode, lockable] : cases) {
        const fs::path data = temporary.path() / fmt::format("{:o}", static_cast<int>(mode));
        fs::create_directory(data);
        EXPECT_TRUE(holdsForOwnerOf(data, [&] {
            fs::permissions(data, mode);
            std::vector<std::string> warnings;
            // The sink refers to a local list, but it is set only in the child, which exits right
            // after the check.
            engine::setLogSink([&](engine::LogLevel, std::string_view, std::string_view text) {
                warnings.emplace_back(text);
            });
            const FolderLock first(data);
            // Where something can be locked, the second lock must throw and nothing may be logged.
            // Where nothing can, both must come back without a folder, each with one warning.
            try {
                const FolderLock second(data);
                return !lockable && first.folder().empty() && second.folder().empty() &&
                       warnings.size() == 2;
            } catch (const std::runtime_error& error) {
                return lockable && first.folder() == data && warnings.empty() &&
                       std::string(error.what()).find("in use by another copy") !=
                           std::string::npos;
            }
        })) << fmt::format("{:o}", static_cast<int>(mode));
    }
}

// With the signal's default disposition, a write past the limit would end the process.
TEST(Programs, AFileSizeLimitEndsNeitherTheGameNorALapAndTheLapIsKept) {
    // A signal that is ignored here would stay ignored in the programs started below, and the test
    // would then prove nothing about them.
    std::signal(SIGXFSZ, SIG_DFL);
    const playtest::TemporaryFolder data;
    // A limit in KiB: the store's file alone is larger than the second, not than the third.
    const Outcome outcome = runInShell(fmt::format(
        "(ulimit -f 1024; SDL_VIDEODRIVER=offscreen timeout 3 ./quorvamel --size 284x160); "
        "echo game $?; (ulimit -f 8; ./playtest play --level 1 --straight); echo cramped lap $?; "
        "(ulimit -f 64; ./playtest play --level 1 --straight --data '{}'); echo lap $?",
        data.path().string()));
    EXPECT_THAT(outcome.output, HasSubstr("game 124\n"));
    EXPECT_THAT(outcome.output, HasSubstr("cramped lap 0\n"));
    EXPECT_THAT(outcome.output, HasSubstr("\nlap 0\n"));
    std::smatch coins;
    ASSERT_TRUE(std::regex_search(outcome.output, coins, std::regex("with (\\d+) coins")))
        << outcome.output;
    // The store is opened only after the shell has returned, and it must hold the number of coins
    // that the lap printed.
    EXPECT_EQ(engine::Store(data.path()).getInt("TotalGems"), std::stoi(coins[1]));
}

/// A copy of the game's lock in a process of its own, as an ordinary user where the tests run as
/// root; it holds what it locked until it is killed.
class CopyAsNobody {
public:
    explicit CopyAsNobody(const std::filesystem::path& folder) {
        int ends[2];
        if (pipe(ends) != 0) return;
        process_ = fork();
        if (process_ == 0) hold(folder, ends[1]);
        // The parent closes its copy of the writing end, so that a child that dies without
        // answering ends the read at once instead of leaving it waiting.
        close(ends[1]);
        char answer = 0;
        locked_ = read(ends[0], &answer, 1) == 1 && answer == '+';
        close(ends[0]);
    }
    ~CopyAsNobody() {
        // The child sleeps with its lock held, so it is killed; the system then frees the lock.
        // Waiting for the child makes sure that it is gone before the test goes on.
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    bool locked() const { return locked_; }

private:
    // This must not return, or the child would carry on with the tests as a second copy of the
    // test program.
    [[noreturn]] static void hold(const std::filesystem::path& folder, int answer) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(1);
        try {
            const FolderLock lock(folder);
            // The answer is a plus only if a folder was really locked. A lock that came back
            // without one answers with a minus, and so does one that was refused with an
            // exception, through the second write below.
            std::ignore = write(answer, lock.folder().empty() ? "-" : "+", 1);
            // The lock lives until the end of this block, so sleeping here is what holds it.
            pause();
        } catch (const std::runtime_error&) {
        }
        std::ignore = write(answer, "-", 1);
        _exit(0);
    }

    pid_t process_ = -1;
    bool locked_ = false;
};

// A copy that could make no file of its own locks the folder alone; a later one that can make the
// file must still meet it, as the same user or as another.
TEST(FolderLockTest, ACopyThatLockedTheFolderAloneKeepsOutOneThatLocksTheFile) {
    namespace fs = std::filesystem;
    const playtest::TemporaryFolder temporary;
    fs::permissions(temporary.path(), fs::perms{0755});
    for (const bool sameUser : {true, false}) {
        const fs::path data = temporary.path() / (sameUser ? "same" : "other");
        fs::create_directory(data);
        // Nobody can create a file in this folder now, so the first copy has to lock the folder
        // itself; the check that it is empty confirms this. It is then opened to all, so that the
        // later copy is able to make the file.
        fs::permissions(data, fs::perms{0555});
        const CopyAsNobody first(data);
        ASSERT_TRUE(first.locked());
        ASSERT_TRUE(fs::is_empty(data));
        fs::permissions(data, fs::perms::all);
        if (sameUser) {
            // This temporary copy is ended as soon as its answer has been read.
            EXPECT_FALSE(CopyAsNobody(data).locked());
        } else {
            // Here the second copy is the test process itself, which is a different user from the
            // first when the tests run as root.
            EXPECT_THROW(FolderLock{data}, std::runtime_error);
        }
        // The file shows that the later copy did get as far as making it, and was turned away by
        // the lock on the folder.
        EXPECT_TRUE(fs::exists(data / "progress.lock")) << sameUser;
    }
}

TEST(Programs, AScriptPrintsWhatHappensTheSameWayEveryTime) {
    // The path of the picture holds a space, so the script must take the rest of the line as one
    // name.
    const std::string replay =
        "printf 'wait 1.5\\nnative bannerAdScaleGet 2 64\\ndown 9 9\\nmove 20 "
        "9\\nup\\nbackground\\n"
        "foreground\\nwait 12\\nback\\nshot %s\\ndump' ~/'a shot.png' | ./playtest script - && "
        "test -s ~/'a shot.png'";
    const Outcome outcome = runInShell(replay);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // The line carries the time of play, 1.50 after the first wait. A height of 64 gives the scale
    // 1 - 64 / 640 = 0.9.
    EXPECT_THAT(outcome.output, HasSubstr("\n1.50 store AdScale 0.9\n"));
    EXPECT_THAT(outcome.output, HasSubstr(" scene MainScreen\n"));
    EXPECT_THAT(outcome.output, HasSubstr(" host HostActivity.AlertDialougeBox 0\n"));
    EXPECT_THAT(outcome.output, ContainsRegex(" sprite MS_Play.png( [0-9.]+){4} 255\n"));
    // The whole output of a second run must match, times included, so nothing printed may depend
    // on the real clock or on chance.
    EXPECT_EQ(runInShell(replay).output, outcome.output);
}

}  // namespace
}  // namespace quorvamel
