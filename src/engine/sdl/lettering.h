#pragma once

#include <SDL_ttf.h>

#include <map>

#include "engine/backends.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

/// Sets text, with its outline and shadow, into surfaces.
class Lettering {
public:
    /// Pixels per design unit: labels are scaled up by actions and by large windows.
    static constexpr int kDensity = 2;

    Lettering();
    ~Lettering();

    /// Null when the font cannot be used.
    Surface render(const std::filesystem::path& file, const std::string& text,
                   const TextStyle& style);

private:
    TTF_Font* font(const std::filesystem::path& file, int size, int outline);

    std::map<std::tuple<std::string, int, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace engine::sdl
