#pragma once

#include "levels/common/draggable.h"

namespace quorvamel {

inline constexpr std::string_view kBinSound = "put in dust bin.mp3";

struct DustbinStyle {
    std::string_view art = "Dustbin.png";
    Vec2 rest;
    Vec2 waits = kRightward;  ///< from its rest to where it waits, and the way it leaves
    int z = 0;
    Vec2 arrow;
    Vec2 drop;  ///< where pieces fly to
    Vec2 coinOffset{0, 30};
    CoinFlight coinFlight = CoinFlight::Small;
    Entry entry;
    double exitWait = 0.5;
};

/// A bin that slides in, takes pieces that are dragged onto the level's arrow, and slides out.
class Dustbin {
public:
    /// In the game layer, unless another parent is given.
    Dustbin(Level& level, const DustbinStyle& style, Node* parent = nullptr);
    Dustbin(const Dustbin&) = delete;
    Dustbin& operator=(const Dustbin&) = delete;

    /// Shows the arrow while one of these pieces is held.
    void serve(Pieces& pieces);
    void enter(Callback then);
    void leave(Callback then, std::string_view sound = kPanelExitSound);

    /// One move of the held piece: on the arrow it tumbles in. `allIn` runs, after praise, when
    /// the last of the pieces has landed.
    void take(Pieces& pieces, Callback allIn);

    // The parts of take(), for a bin that shows the fall in its own way.
    /// If the held piece is on the arrow: drops it, hides the arrow, plays the sound and says so.
    bool catches(Draggable& piece);
    /// A hop and a turn down to this point and scale.
    static Action tumble(Vec2 to, double scale);
    /// Burst, squash, a short lock and coins.
    void thank();
    /// thank(), and the count towards `allIn`.
    Callback landing(Pieces& pieces, Callback allIn);

    Sprite& sprite;

protected:
    Level& level_;
    DustbinStyle style_;
};

}  // namespace quorvamel
