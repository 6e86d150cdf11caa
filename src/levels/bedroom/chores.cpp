/*
 * Holds the two steps that fading chores share: wearing dirt down move by move, and sending off
 * the tool once it is gone.
 */
#include "levels/bedroom/chores.h"

namespace quorvamel::bedroom {
namespace {

constexpr int kFaint = 30;

}  // namespace

bool fadeAway(Sprite& dirt) {
    const bool faint = dirt.opacity <= kFaint;
    // From 255, 113 moves bring the opacity down to 29 and the next one removes the dirt.
    // Subtracting only above kFaint keeps the value from passing below zero.
    dirt.opacity = faint ? kGone : dirt.opacity - kFadePerMove;
    return faint;
}

void retire(Level& level, Tool& tool, Vec2 rewardAt, Callback gone) {
    audio().stopAllEffects();
    tool.sprite.stopActions();
    level.reward(rewardAt);
    // `setting` is dereferenced unchecked, so this may run only while a bedroom has set it.
    setting->play_vocal();
    tool.leave(kExitAfterErase, std::move(gone), kUsedUp);
}

}  // namespace quorvamel::bedroom
