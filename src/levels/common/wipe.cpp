/*
 * Fades stains under a held tool. Picking the tool up shows the rings, each rub() wears down one
 * touched stain, and letting go hides the rings and stops the dust.
 */
#include "levels/common/wipe.h"

namespace quorvamel {
namespace {

constexpr int kAsGoodAsClean = 10;

}  // namespace

Wipe::Wipe(Level& level, Draggable& tool, std::vector<Sprite*> stains, const WipeStyle& style)
    : level_(level), tool_(tool), stains_(std::move(stains)), style_(style), rings_(stains_) {
    tool.picked += [this] { rings_.showOnDirt(); };
    tool.released += [this] {
        rings_.Hide_Round_Indication();
        if (dust_) dust_->stop();
    };
}

void Wipe::puff(Particles& dust, Vec2 offset) {
    dust_ = &dust;
    dustOffset_ = offset;
}

bool Wipe::rub() {
    if (dust_) dust_->position = level_.contact.position + dustOffset_;
    // Where stains overlap, the first in the list that is not yet gone takes the whole rub.
    const auto stain = std::ranges::find_if(
        stains_, [this](const Sprite* each) { return !isGone(*each) && tool_.touches(*each); });
    if (stain == stains_.end()) return false;
    rings_.hide(static_cast<std::size_t>(stain - stains_.begin()));
    if (level_.playRubSound(style_.sound, style_.secondsApart) && dust_) dust_->restart();
    if (!fade(**stain) || !std::ranges::all_of(stains_, [](auto* each) { return isGone(*each); }))
        return false;
    if (dust_) dust_->stop();
    level_.praise();
    return true;
}

// With a step of 3, a stain at 255 stands at 12 after 81 moves; the 82nd brings it to 9, within
// the limit, and it is gone.
bool Wipe::fade(Sprite& stain) {
    stain.opacity -= style_.step;
    if (stain.opacity > kAsGoodAsClean) return false;
    stain.opacity = kGone;
    level_.reward(stain.position);
    stainCleaned();
    return true;
}

// With 51 for each stain, five stains bring the dirt from 0 to 255.
void soilTowel(Sprite& towel, Wipe& wipe, int opacityPerStain) {
    Sprite& dirt =
        towel.addSprite("V1_Spring_Towel_2.png", {.at = towel.size.center(), .opacity = 0});
    wipe.stainCleaned += [&dirt, opacityPerStain] { dirt.opacity += opacityPerStain; };
}

}  // namespace quorvamel
