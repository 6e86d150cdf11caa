/*
 * Turns a property list into a ParticleStyle. The file is parsed into a tree, and Reader copies
 * usable values over the defaults, with one overload for each kind of member. A missing or
 * mistyped number therefore leaves its default, while a style without a texture is refused as a
 * whole.
 */
#include "engine/particle_style.h"

#include <plist/plist.h>

#include <cstdint>
#include <memory>

#include "engine/assets.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

std::string textOf(plist_t node) {
    return plist_get_node_type(node) == PLIST_STRING ? plist_get_string_ptr(node, nullptr) : "";
}

std::optional<double> numberOf(plist_t node) {
    // NaN stands for "no number": it fails the comparison below, so a missing key or another type
    // yields nothing, just as a value of a million or more does.
    double real = NAN;
    if (plist_get_node_type(node) == PLIST_REAL) plist_get_real_val(node, &real);
    if (plist_get_node_type(node) == PLIST_UINT) {
        std::uint64_t whole = 0;
        plist_get_uint_val(node, &whole);
        // Negative integers arrive as their unsigned bit pattern; the signed cast turns 2^64 - 5
        // back into -5.
        real = static_cast<double>(static_cast<std::int64_t>(whole));
    }
    return std::abs(real) < 1e6 ? std::optional(real) : std::nullopt;
}

Color colorOf(const std::string& text) {
    if (!text.starts_with('#')) return kWhite;
    // The mask keeps 24 bits, so each channel fits a byte: "#ff8000" gives 255, 128, 0.
    const auto bits = static_cast<int>(std::strtol(text.c_str() + 1, nullptr, 16) & 0xffffff);
    return {bits >> 16, bits >> 8 & 0xff, bits & 0xff};
}

/// Overwrites a default only where the dictionary has a usable value.
struct Reader {
    plist_t dictionary;

    plist_t item(const std::string& key) const {
        return plist_dict_get_item(dictionary, key.c_str());
    }
    void operator()(const std::string& key, float& value) const {
        value = static_cast<float>(numberOf(item(key)).value_or(value));
    }
    void operator()(const std::string& key, Spread& value) const {
        (*this)(key, value.mean);
        (*this)(key + "Variance", value.variance);
    }
    void operator()(const std::string& key, Vec2& value) const {
        (*this)(key + "X", value.x);
        (*this)(key + "Y", value.y);
    }
    void operator()(const std::string& key, std::vector<Color>& colors) const {
        for (std::uint32_t i = 0; i < plist_array_get_size(item(key)); ++i) {
            colors.push_back(colorOf(textOf(plist_array_get_item(item(key), i))));
        }
    }
};

ParticleStyle styleFrom(const Reader& read) {
    ParticleStyle style{.texture = textOf(read.item("texture"))};
    read("maxParticles", style.maxParticles);
    read("duration", style.duration);
    read("life", style.life);
    // The cap and the life must be settled before the default rate is derived from them: 50
    // particles living 2 seconds need 25 per second. The floor of 0.01 prevents division by zero,
    // and a rate in the file then replaces the result.
    style.maxParticles = std::min(style.maxParticles, kMostParticles);
    style.emissionRate = style.maxParticles / std::max(style.life.mean, 0.01f);
    read("emissionRate", style.emissionRate);
    read("angle", style.angle);
    read("speed", style.speed);
    read("gravity", style.gravity);
    read("drag", style.drag);
    read("spread", style.spread);
    read("startSize", style.startSize);
    read("endSize", style.endSize);
    read("rotation", style.rotation);
    read("spin", style.spin);
    read("colors", style.colors);
    read("startOpacity", style.startOpacity);
    read("endOpacity", style.endOpacity);
    style.additive = plist_bool_val_is_true(read.item("additive")) != 0;
    // Particles::bear picks a colour modulo the count, which must not be 0.
    if (style.colors.empty()) style.colors.push_back(kWhite);
    return style;
}

}  // namespace

std::optional<ParticleStyle> readParticleStyle(const std::filesystem::path& file) {
    // Far more than any system needs: a larger file is not one, and would not fit in memory.
    constexpr std::uintmax_t kLargest = 1 << 20;
    AssetFile opened(file);
    if (opened.size() > kLargest) return std::nullopt;
    const std::string xml = opened.read(kLargest);
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    // Frees the tree on every return below; the style holds copies, so it can outlive it. If
    // parsing failed, root is still null and the type check turns it away.
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    if (plist_get_node_type(root) != PLIST_DICT) return std::nullopt;
    ParticleStyle style = styleFrom({root});
    return style.texture.empty() ? std::nullopt : std::optional(std::move(style));
}

}  // namespace engine
