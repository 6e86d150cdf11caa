#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A value and how far it may stray either way; the keys are "name" and "nameVariance".
struct Spread {
    float mean = 0;
    float variance = 0;
};

/// The content of a ".plist" particle file, whose keys are named as these members are.
struct ParticleStyle {
    std::string texture;
    float maxParticles = 50;
    float duration = -1;     ///< of the emission; below 0: until stopped
    float emissionRate = 0;  ///< per second; by default what keeps maxParticles alive
    Spread life{1, 0};
    Spread angle{90, 0};  ///< counter-clockwise degrees
    Spread speed;
    Vec2 gravity;    ///< gravityX, gravityY
    float drag = 0;  ///< how fast speed decays, per second
    Vec2 spread;     ///< spreadX, spreadY: how far from the emitter a particle may be born
    Spread startSize{16, 0};
    float endSize = -1;  ///< below 0: the size it was born with
    Spread rotation;
    Spread spin;
    std::vector<Color> colors;  ///< "#rrggbb"; each particle takes one
    float startOpacity = 1;
    float endOpacity = 0;
    bool additive = false;
};

/// Nothing for a missing or damaged file.
std::optional<ParticleStyle> readParticleStyle(const std::filesystem::path& file);

}  // namespace engine
