/*
 * Runs the close-up that mends the tub on top of a shared jigsaw: the constructor sets up the
 * shards, their tray and the pictures of the damage, and open() starts the game. When the jigsaw
 * calls back, showWhole() hides the damage, sends the tray away and hands control to the caller's
 * `mended`.
 */
#include "levels/bathroom/tub_repair.h"

namespace quorvamel::bathroom {
namespace {

constexpr Vec2 kOnThePanel[] = {{69, 66}, {205, 70}, {322, 68}, {454, 69}, {590, 68}, {727, 67}};
constexpr Vec2 kTargets[] = {{574, 489}, {553, 439}, {597, 449},
                             {615, 389}, {560, 348}, {591, 308}};
constexpr JigsawStyle kShards{.hint = {627, 185},
                              .board = "V7_TubPopup.png",
                              .thumbnails = "V7_TubPopupPanelPart_{}.png",
                              .pieces = "V7_PopupMoveItem_{}.png",
                              .tray = kOnThePanel,
                              .targets = kTargets,
                              .maxY = 575,
                              .thumbnailScale = 1.5,
                              .pace = {.pressLock = 1,
                                       .crackDip = {.first = 0.95, .seconds = 0.1},
                                       .trayWait = 0.7,
                                       .closeWait = 1.3}};

constexpr Vec2 kPanel{568, 142};
constexpr Vec2 kPanelAway{0, -800};

}  // namespace

// jigsaw_ has to be initialised before hole_ and leak_, because addToBoard() uses its board.
TubRepair::TubRepair(Level& level, Sprite& hole)
    : level_(level),
      jigsaw_(level, hole, kShards, [this] { TubeMoveMethod_1(); }),
      hole_(addToBoard("V7_TubPopupBrokanPart.png", {582, 386})),
      leak_(addToBoard("V7_PTubBrokanWater.png", {604, 235})) {
    Layer& tray = jigsaw_.tray;
    const Sprite& panel = tray.addSprite("V7_TubPopupPanel.png", {.z = -1, .anchor = {0, 0}});
    // The panel's lower left corner is the tray's origin, so taking off half the panel's size
    // centres it on kPanel. Adding kPanelAway parks it 800 lower, and the move by -kPanelAway in
    // the `opened` handler brings it up to {568, 142}.
    tray.position = kPanel - panel.size.center() + kPanelAway;
    // Hidden, or it would sweep over the room as the close-up grows and shrinks.
    tray.visible = false;
    jigsaw_.opened += [&tray] { tray.run(sequence(delay(0.5), show(), moveBy(0.2, -kPanelAway))); };
}

Sprite& TubRepair::addToBoard(std::string_view picture, Vec2 at) {
    // Converts from the space of the board's box to the board's own: with a box origin of {100,
    // 50}, {582, 386} would become {482, 336}.
    return jigsaw_.board.addSprite(picture, {.at = at - jigsaw_.board.box().origin()});
}

void TubRepair::open(Callback mended, Callback closed) {
    jigsaw_.open([this, mended = std::move(mended)] { showWhole(mended); }, std::move(closed));
}

void TubRepair::showWhole(Callback mended) {
    hole_.visible = leak_.visible = false;
    const auto celebrate = [this] {
        level_.sparkles.scale = 1;
        level_.burst({560, 382});
    };
    // `mended` comes last, after the tray has left and the burst has started, so a slow callback
    // can't hold up either.
    jigsaw_.tray.run(
        sequence(slideOut({.wait = 0.5, .by = kPanelAway}), hide(), celebrate, std::move(mended)));
}

}  // namespace quorvamel::bathroom
