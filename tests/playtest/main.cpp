/*
 * Builds the playtest command line with CLI11, where each mode is a subcommand whose callback runs
 * during parsing, once its flags are filled in. addMode gives a mode its session flags and keeps
 * the store's folder locked while it runs; the other functions add what is particular to one mode.
 * Flags live in shared pointers that the callbacks hold, because those functions return before
 * parsing begins. A std::runtime_error that leaves the parsing is printed by main.
 */
#include <climits>
#include <fstream>
#include <iostream>

#include "app/globals.h"
#include "desktop/size_flag.h"
#include "engine/store.h"
#include "playtest/bench.h"
#include "playtest/frame_cost.h"
#include "playtest/monkey.h"
#include "playtest/play_through.h"
#include "playtest/script.h"

namespace quorvamel::playtest {
namespace {

/// What a mode does once the command line is read; it answers whether all went well.
using Run = std::function<bool(const SessionOptions&)>;

constexpr long kMostEvents = 1'000'000'000;  // some days of play

/// Adds a flag that takes a whole number in decimal digits, from `lowest` to `highest`.
template <class Number>
CLI::Option* addNumberFlag(CLI::App& mode, const std::string& name, Number& number, long lowest,
                           long highest, const std::string& summary) {
    // The lambda runs at parse time, after this call has returned: name is copied into it, while
    // number is held by reference and must live until then.
    const auto read = [&number, name, lowest, highest](const std::string& text) {
        const auto parsed = parseWholeNumber(text, lowest, highest);
        if (!parsed) {
            throw CLI::ValidationError(
                name, fmt::format("{} is not a whole number from {} to {}", text, lowest, highest));
        }
        // The cast checks nothing, so the bounds must fit Number.
        number = static_cast<Number>(*parsed);
    };
    return mode.add_option_function<std::string>(name, read, summary)->type_name("N");
}

/// Adds a mode with the flags that all modes take; its own flags go on the result.
CLI::App& addMode(CLI::App& command, const char* name, const char* summary, Run run) {
    // The seed and data flags write straight into this object, and the callback's copy of the
    // pointer keeps it alive as long as the mode.
    const auto options = std::make_shared<SessionOptions>();
    CLI::App& mode = *command.add_subcommand(name, summary);
    addSizeFlag(mode, options->size);
    addNumberFlag(mode, "--seed", options->seed, 0, UINT_MAX, "Where the random numbers start");
    mode.add_option("--data", options->data, "The store's folder; by default a fresh one")
        ->type_name("DIR");
    mode.callback([options, run = std::move(run)] {
        // The lock is a local of the callback, so it lasts for the whole run, and the session gets
        // the folder that the lock names.
        const FolderLock lock(options->data);
        options->data = lock.folder();
        // CLI11 makes this error's code the exit status and prints nothing for it.
        if (!run(*options)) throw CLI::RuntimeError(EXIT_FAILURE);
    });
    return mode;
}

struct PlayFlags {
    int level = 0;  ///< 0: all
    Habits habits;
    bool straight = false;
    std::string touches;
};

bool play(const PlayFlags& flags, SessionOptions options) {
    const bool all = flags.level == 0;
    const int first = all ? 1 : flags.level;
    options.pixels = !flags.habits.shots.empty();
    // Declared before the session, which is handed a pointer to it, so that it is destroyed after
    // the session.
    std::ofstream touches;
    if (!flags.touches.empty()) {
        touches.open(flags.touches);
        if (!touches) throw std::runtime_error("cannot write " + flags.touches);
        options.touches = &touches;
    }
    Session session(options);
    Player player(session, flags.habits);
    if (flags.straight) {
        session.goToLevel(first);
        player.playUntil([first] { return flow.WhichLevelNext != first; });
    } else {
        playThrough(player, first, all ? kLevelCount : first);
    }
    fmt::print("finished after {:.0f} s with {} coins\n", session.time(), economy.TotalGems);
    return hadAllAssets(session);
}

void addPlayMode(CLI::App& command) {
    const auto flags = std::make_shared<PlayFlags>();
    CLI::App& mode =
        addMode(command, "play", "Finish levels by touches alone",
                [flags](const SessionOptions& options) { return play(*flags, options); });
    const auto readLevel = [&level = flags->level](const std::string& text) {
        // A typed 0 is refused, as the range starts at 1. The word "all" does not parse either but
        // passes the check below, and value_or turns it into the 0 that play() reads as all
        // levels.
        const auto number = parseWholeNumber(text, 1, kLevelCount);
        if (!number && text != "all") {
            throw CLI::ValidationError(
                "--level",
                fmt::format("{} is neither a level from 1 to {} nor all", text, kLevelCount));
        }
        level = static_cast<int>(number.value_or(0));
    };
    mode.add_option_function<std::string>("--level", readLevel, "A level's number, or all")
        ->required();
    mode.add_option("--shots", flags->habits.shots, "Save each step before, half done and after")
        ->type_name("DIR");
    mode.add_flag("--let-go", flags->habits.letsGoOnce, "Let go of everything once on the way");
    mode.add_flag("--reverse", flags->habits.reverseOrder, "Take things in reverse order");
    mode.add_flag("--straight", flags->straight, "Skip the menus before and after one level");
    mode.add_option("--touches", flags->touches,
                    "Write each touch, in the window's pixels, with its frame")
        ->type_name("FILE");
}

void addMonkeyMode(CLI::App& command) {
    const auto flags = std::make_shared<MonkeyFlags>();
    CLI::App& mode =
        addMode(command, "monkey", "Interrupt the player with random input",
                [flags](const SessionOptions& options) { return runMonkey(*flags, options); });
    addNumberFlag(mode, "--events", flags->events, 1, kMostEvents,
                  "How many gestures, keys and callbacks")
        ->required();
    // 0 cannot be typed here; runMonkey() takes it to mean that each round's seed picks the level.
    addNumberFlag(mode, "--level", flags->level, 1, kLevelCount, "Only this level");
}

void addFrameCostMode(CLI::App& command) {
    addMode(command, "frame-cost", "Time the drawing of a busy frame beside a bare one",
            [](const SessionOptions& options) { return reportFrameCost(options, std::cout); });
}

void addScriptMode(CLI::App& command) {
    const auto file = std::make_shared<std::string>();
    const Run run = [file](const SessionOptions& options) {
        if (*file == "-") return runScript(std::cin, options, std::cout);
        std::ifstream script(*file);
        // A file that did not open has already failed; peek() tries a first read, so one that
        // opens but cannot be read fails too. An empty file merely reaches its end and is run as
        // an empty script.
        if (script.peek(); script.fail()) throw std::runtime_error("cannot read " + *file);
        return runScript(script, options, std::cout);
    };
    addMode(command, "script", "Replay a script and print what happens", run)
        .add_option("FILE", *file, "The script, or - for standard input")
        ->required();
}

}  // namespace
}  // namespace quorvamel::playtest

int main(int argc, char** argv) try {
    engine::letWritesPastTheSizeLimitFail();
    using namespace quorvamel::playtest;
    CLI::App command("Runs Quorvamel on a virtual clock, without a window");
    addPlayMode(command);
    addMonkeyMode(command);
    addMode(command, "bench", "Measure frames, scene changes and memory", runBench);
    addFrameCostMode(command);
    addScriptMode(command);
    command.require_subcommand(0, 1);
    // The modes run inside this macro, which returns from main on a parse error, a call for help
    // or a mode that answers false.
    CLI11_PARSE(command, argc, argv);
    if (command.get_subcommands().empty()) return command.exit(CLI::RequiredError("A mode"));
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
