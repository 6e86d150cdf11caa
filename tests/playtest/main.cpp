#include <fstream>
#include <iostream>

#include "desktop/size_flag.h"
#include "playtest/script.h"

namespace quorvamel::playtest {
namespace {

/// What a mode does once the command line is read; it answers whether all went well.
using Run = std::function<bool(const SessionOptions&)>;

/// Adds a mode with the flags that all modes take; its own flags go on the result.
CLI::App& addMode(CLI::App& command, const char* name, const char* summary, Run run) {
    const auto options = std::make_shared<SessionOptions>();
    CLI::App& mode = *command.add_subcommand(name, summary);
    addSizeFlag(mode, options->size);
    mode.add_option("--seed", options->seed, "Where the random numbers start")->type_name("N");
    mode.add_option("--data", options->data, "The store's folder; by default a fresh one")
        ->type_name("DIR");
    mode.callback([options, run = std::move(run)] {
        if (!run(*options)) throw CLI::RuntimeError(EXIT_FAILURE);
    });
    return mode;
}

void addScriptMode(CLI::App& command) {
    const auto file = std::make_shared<std::string>();
    const Run run = [file](const SessionOptions& options) {
        if (*file == "-") return runScript(std::cin, options, std::cout);
        std::ifstream script(*file);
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
    using namespace quorvamel::playtest;
    CLI::App command("Runs Quorvamel on a virtual clock, without a window");
    addScriptMode(command);
    command.require_subcommand(0, 1);
    CLI11_PARSE(command, argc, argv);
    if (command.get_subcommands().empty()) return command.exit(CLI::RequiredError("A mode"));
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
