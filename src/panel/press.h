#pragma once

#include "app/screen.h"

namespace quorvamel {

/// The scale at which the panel's buttons rest.
inline constexpr float kPanelScale = kParticleScale;

/// A panel button dips to this share of its size and comes back.
inline Action pressDip(float share) {
    return sequence(scaleTo(0.2, share * kPanelScale), scaleTo(0.2, kPanelScale));
}

}  // namespace quorvamel
