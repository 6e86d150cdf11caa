#pragma once

#include "levels/common/level.h"

namespace quorvamel {

inline constexpr std::string_view kPopupOpenSound = "pop up Window open.mp3";
inline constexpr std::string_view kPopupCloseSound = "pop up Window close.mp3";

/// A close-up that grows out of the middle of a level and dims it. Its layer has the game
/// layer's coordinates; until it is open nothing on it can be seen or touched.
class Popup {
public:
    explicit Popup(Level& level);

    /// Waits 0.5 s and grows in 0.5 s; then calls, while the level behind it dims.
    void open(Callback grown);
    /// Waits 1 s, lifts the dimming and shrinks.
    void close(Callback closed);
    /// Shrinks at once, without a sound.
    void shrink(Callback closed);

    Layer& layer;
    Sprite& dimmer;
};

}  // namespace quorvamel
