/*
 * Answers the engine's requests to the desktop: wall-clock time, message boxes, links and the
 * user's data folder. It also puts the renderer, mixer and platform together into one set of back
 * ends.
 */
#include <chrono>

#include "engine/log.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/sdl_backends.h"

namespace engine::sdl {
namespace {

class SdlPlatform : public Platform {
public:
    std::int64_t nowMilliseconds() const override {
        using namespace std::chrono;
        // Wall-clock time, which can jump when the system clock is set.
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    void showMessageBox(const std::string& message, const std::string& title) override {
        if (SDL_ShowSimpleMessageBox(0, title.c_str(), message.c_str(), SDL_GetKeyboardFocus()) !=
            0) {
            // If no box can be shown, the text still reaches the log.
            logWarning(message);
        }
    }

    void openUrl(const std::string& url) override {
        if (!url.empty() && SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open " + url);
    }
};

}  // namespace

std::unique_ptr<Platform> makePlatform() {
    return std::make_unique<SdlPlatform>();
}

Backends makeBackends(const WindowSettings& settings, const DisplayOptions& options) {
    // Braces evaluate in order, so a DisplayError from the renderer leaves before the audio device
    // is opened.
    return {makeRenderer(settings, options), makeMixer(), makePlatform()};
}

bool confirm(const std::string& question, const std::string& yes, const std::string& no) {
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
    }};
    const SDL_MessageBoxData box{.window = SDL_GetKeyboardFocus(),
                                 .title = "",
                                 .message = question.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int answer = 0;
    // Only the yes button yields 1. Escape gives 0, and a box closed without a button or one that
    // fails to show also counts as no.
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == 1;
}

std::filesystem::path userDataFolder(const std::string& application) {
    // SDL allocates this string, so it is freed with SDL_free, after the returned path has copied
    // it.
    const Handle<char, SDL_free> path(SDL_GetPrefPath("", application.c_str()));
    return path ? path.get() : "";
}

}  // namespace engine::sdl
