#pragma once

#include "app/prelude.h"

// What several menus show or do.
namespace quorvamel {

inline constexpr std::string_view kButtonSound = "BtnSound_2.mp3";

/// A pressed button shrinks to nine tenths of its rest scale and comes back.
Action dip(double secondsEachWay, double rest = 1);

/// The corner button that opens the more-games page.
class MoreGamesButton : public Sprite {
public:
    MoreGamesButton();
    /// The design point is stretched over the visible area.
    static MoreGamesButton& addTo(Node& screen, Vec2 designPoint);

    /// Acts on a press that hits it.
    void offerPress(Vec2 point) const;
};

/// The button that shows the video sponsor.
class SponsorButton : public Sprite {
public:
    explicit SponsorButton(std::string_view clickEvent);
    static SponsorButton& addTo(Node& screen, Vec2 designPoint, std::string_view clickEvent);

    /// Acts on a press that hits it, and answers whether it did.
    bool offerPress(Vec2 point) const;

private:
    std::string clickEvent_;
};

/// Shows the icon ad in its frame if it has loaded; otherwise the frame stays out of sight.
void addIconAd(Node& screen, int z);

}  // namespace quorvamel
