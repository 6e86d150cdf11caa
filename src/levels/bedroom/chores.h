#pragma once

#include "levels/common/draggable.h"

// What the chores of the room and of the fish box have in common.
namespace quorvamel::bedroom {

/// The bedroom's settings panel, for as long as there is a bedroom.
inline SettingPanel* setting = nullptr;

/// Opacity that a whole layer of dirt loses on each move.
inline constexpr int kFadePerMove = 2;

/// One move's work on a layer of dirt. Once it is faint, the next move removes it and says so.
bool fadeAway(Sprite& dirt);

/// Silences a tool that has done its chore, rewards at this point and sends the tool off.
void retire(Level& level, Tool& tool, Vec2 rewardAt, Callback gone);

}  // namespace quorvamel::bedroom
