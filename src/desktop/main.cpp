/*
 * Starts the desktop game: it reads the flags, takes the lock on the progress folder, builds the
 * game around a DesktopHost and runs the frame loop. A runtime_error on the way, such as the one
 * thrown when another copy holds the folder, ends in main's handler, which prints it and returns a
 * failure code.
 */
#include <random>

#include "app/screen.h"
#include "desktop/desktop_host.h"
#include "desktop/size_flag.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/store.h"
#include "game/game.h"

namespace quorvamel {
namespace {

struct Options {
    sdl::DisplayOptions display{.size = kDesignSize};
    std::string data;
    std::string assets = defaultAssetFolder();
    bool verbose = false;
};

// The parser keeps references into `options` and fills them in while parsing, so `options` must
// outlive the parse.
void addFlags(CLI::App& command, Options& options) {
    addSizeFlag(command, options.display.size);
    command.add_flag("--fullscreen", options.display.fullscreen, "Fill the whole screen");
    command.add_option("--data", options.data, "Where progress is kept")->type_name("DIR");
    command.add_option("--assets", options.assets, "The baked pictures and sounds")
        ->type_name("DIR");
    command.add_flag("--verbose", options.verbose, "Show the debug log");
}

std::filesystem::path dataFolder(const Options& options) {
    if (!options.data.empty()) return options.data;
    auto folder = sdl::userDataFolder("quorvamel");
    // An empty path is still usable: FolderLock then locks nothing, and progress stays in memory.
    if (folder.empty()) logWarning("no data folder; progress is not being kept");
    return folder;
}

void play(const Options& options) {
    // Comes first, so that warnings about the data folder and its lock already go to this sink.
    setLogSink(standardErrorLog(options.verbose));
    requireAssetFolder(options.assets);
    DesktopHost host([] { return sdl::confirm("Quit the game?", "Quit", "Keep playing"); });
    LoggedAnalytics analytics;
    // Declared before the game and so released after it: the folder stays locked until the game is
    // destroyed. The game is given lock.folder(), which is empty if locking failed, and not the
    // folder first asked for.
    const FolderLock lock(dataFolder(options));
    Game game(sdl::makeBackends(GameApp::windowSettings(), options.display),
              {options.assets, lock.folder(), std::random_device()()}, host, analytics);
    host.reportLoadedAds();
    sdl::runFrameLoop(game.engine(), game.application());
}

}  // namespace
}  // namespace quorvamel

int main(int argc, char** argv) try {
    engine::letWritesPastTheSizeLimitFail();
    CLI::App command("Quorvamel: clean, mend and decorate a home");
    quorvamel::Options options;
    quorvamel::addFlags(command, options);
    // This macro returns from main by itself on a bad flag or after --help, so the handler below
    // does not see those.
    CLI11_PARSE(command, argc, argv);
    quorvamel::play(options);
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "quorvamel: {}\n", error.what());
    return EXIT_FAILURE;
}
