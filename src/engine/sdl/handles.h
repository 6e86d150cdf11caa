#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/assets.h"

namespace engine::sdl {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

/// Owns an SDL object.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Keeps one of SDL's subsystems up.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), up_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (up_) SDL_QuitSubSystem(flag_);
    }

    bool isUp() const { return up_; }

private:
    Uint32 flag_;
    bool up_;
};

/// An asset file as a stream for SDL's loaders, which close it; null if it is not usable or is
/// larger than `largest` bytes.
inline SDL_RWops* openAsset(const std::filesystem::path& file,
                            std::uintmax_t largest = UINTMAX_MAX) {
    std::FILE* stream = AssetFile(file, largest).intoStream();
    return stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
}

}  // namespace engine::sdl
