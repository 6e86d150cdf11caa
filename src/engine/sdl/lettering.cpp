/*
 * Draws text with its shadow and outline into one surface. Each layer is rendered on its own and
 * blended, centred, onto a transparent sheet: shadow first, outline next, face last. Opened fonts
 * stay cached for as long as the object lives.
 */
#include "engine/sdl/lettering.h"

namespace engine::sdl {
namespace {

Surface letters(TTF_Font* font, const std::string& text, Color color) {
    const SDL_Color ink{static_cast<Uint8>(color.red), static_cast<Uint8>(color.green),
                        static_cast<Uint8>(color.blue), SDL_ALPHA_OPAQUE};
    return Surface(font ? TTF_RenderUTF8_Blended(font, text.c_str(), ink) : nullptr);
}

void layCentered(const Surface& layer, SDL_Surface& sheet, Vec2 shift) {
    if (!layer) return;
    // The shift has y up while rows run down, so {4, -6} moves a layer 4 pixels right and 6 down.
    SDL_Rect place{(sheet.w - layer->w) / 2 + static_cast<int>(shift.x),
                   (sheet.h - layer->h) / 2 - static_cast<int>(shift.y), 0, 0};
    SDL_BlitSurface(layer.get(), nullptr, &sheet, &place);
}

}  // namespace

Lettering::Lettering() {
    TTF_Init();
}

Lettering::~Lettering() {
    // Left to the member's own destructor, the fonts would close after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* Lettering::font(const std::filesystem::path& file, int size, int outline) {
    // The outline is set on the font itself, so each width needs its own entry. A font that fails
    // to open stays as a null entry and is not tried again.
    const auto [entry, isNew] = fonts_.try_emplace({file.string(), size, outline});
    auto& font = entry->second;
    SDL_RWops* stream = isNew ? openAsset(file) : nullptr;
    if (stream) font.reset(TTF_OpenFontRW(stream, 1, size * kDensity));
    if (isNew && font) TTF_SetFontOutline(font.get(), outline * kDensity);
    return font.get();
}

// Blending onto a transparent sheet leaves the result premultiplied.
Surface Lettering::render(const std::filesystem::path& file, const std::string& text,
                          const TextStyle& style) {
    TTF_Font* plain = font(file, style.size, 0);
    const Surface face = letters(plain, text, style.color);
    if (!face) return nullptr;
    const Vec2 shadow = style.shadow.value_or(Vec2{}) * kDensity;
    // Room on every side for the widest layer: outline 2 and shadow {3, 4} give 4 + 10 + 1 = 15
    // pixels.
    const int margin = style.outline * kDensity + static_cast<int>(shadow.length()) + 1;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, face->w + 2 * margin, face->h + 2 * margin, 32,
                                                 SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return nullptr;
    if (style.shadow) layCentered(letters(plain, text, kBlack), *sheet, shadow);
    if (style.outline > 0) {
        layCentered(letters(font(file, style.size, style.outline), text, style.outlineColor),
                    *sheet, {});
    }
    layCentered(face, *sheet, {});
    return sheet;
}

}  // namespace engine::sdl
