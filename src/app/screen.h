#pragma once

#include "app/prelude.h"

namespace quorvamel {

/// The space in which all art is placed.
inline constexpr Size kDesignSize{1136, 640};
inline constexpr Vec2 kDesignCenter = kDesignSize.center();
/// What the backgrounds cover around the design space.
inline constexpr Rect kArtArea{-200, -112, 1536, 864};
/// Fits what was made for 1024 x 768 (particles, the settings panel) to the design size.
inline constexpr float kParticleScale = (1136.f / 1024 + 640.f / 768) / 2;

/// A release counts as a tap when it is less than this far from its press.
inline constexpr float kTapReach = 10;

/// Measures the window, sets the design resolution and fills `layout`.
void layOutScreen();

/// Where a layer stands to have the design space centred in the visible area.
Vec2 gameLayerOffset();
/// A design point stretched over the whole visible area, for items that keep to its edges.
Vec2 onVisibleArea(Vec2 designPoint);

/// Keeps a thing of this size, centred on a design point, on the art: a point stretched over a
/// very wide or tall visible area would otherwise leave it, and the screen too.
Vec2 onTheArt(Vec2 point, Size size);
/// Lengthens a way to a waiting place out of sight by as far as the visible area reaches beyond
/// the widest and the tallest usual windows, so that the place stays out of sight at any size.
Vec2 outOfSight(Vec2 way);

/// Covers the band above the visible area that a banner's squeeze opens.
void addBlackBar(Node& layer);
/// Reports a screen's name to analytics, as the current screen and as an event.
void announceScreen(std::string_view name);

}  // namespace quorvamel
