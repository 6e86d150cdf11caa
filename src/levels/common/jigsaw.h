#pragma once

#include "levels/common/draggable.h"
#include "levels/common/popup.h"

namespace quorvamel {

struct JigsawPace {
    double pressLock = 2;
    Pulse crackDip{.seconds = 0.2};  ///< played once
    double trayWait = 0.5;           ///< from the opening until the thumbnails begin to appear
    double closeWait = 0;            ///< from the last piece until the close-up begins to close
};

struct JigsawStyle {
    Vec2 hint;  ///< where the tapping hand shows the crack
    std::string_view board;
    // "{}" stands for the piece's number.
    std::string_view thumbnails;
    std::string_view pieces;
    std::span<const Vec2> tray;  ///< where each thumbnail lies
    std::span<const Vec2> targets;
    float maxY = 640;
    double thumbnailScale = 1.1;  ///< as each appears
    JigsawPace pace;
};

/// A crack that opens a close-up, in which pieces are dragged from a tray to where they belong.
class Jigsaw {
public:
    /// `step` runs on every move of a held piece.
    Jigsaw(Level& level, Sprite& crack, const JigsawStyle& style, Callback step);
    Jigsaw(const Jigsaw&) = delete;
    Jigsaw& operator=(const Jigsaw&) = delete;

    /// Points at the crack, and calls once it has been tapped and has sprung back.
    void offer(Callback tapped);
    /// Opens the close-up. `solved` must show the mended whole, for the pieces then go; `closed`
    /// runs when the close-up and the crack are gone.
    void open(Callback solved, Callback closed);
    /// One move of the held piece: it snaps in as soon as it touches its target.
    void fit();

    Popup popup;
    Sprite& board;
    Layer& tray;  ///< carries the thumbnails

    /// The close-up has grown to its full size.
    Signal<> opened;

private:
    void addPieces();
    void showGhost();
    void layOutTray();
    void countPiece(Vec2 target);
    void close();
    void leave();

    Level& level_;
    Sprite& crack_;
    JigsawStyle style_;
    Sprite& ghost_;  ///< a grey copy of the held piece, on its target
    std::vector<Sprite*> thumbnails_;
    Pieces pieces_;
    Callback solved_;
    Callback closed_;
    bool isOpen_ = false;
};

}  // namespace quorvamel
