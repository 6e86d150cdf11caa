/*
 * Repairs the cracked tiles in a close-up pushed over the pool. The tools wait in a queue,
 * waiting_, from which ToolEnter takes the next one: hammer, scraper, glue, then the new tiles in
 * the order of kNewTiles. When the queue is empty after a tile is laid, the panel of designs
 * opens. The chosen design goes into decor, from which the pool reads it after this scene is
 * popped.
 */
#include "levels/pool/tile_close_up.h"

#include "app/keys.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"
#include "levels/pool/tile_close_up_layout.h"

namespace quorvamel {

using namespace tile_close_up;

namespace {

// Counted from 0, three blows make 189 and the fourth makes 252, which passes the limit below.
constexpr int kDamagePerBlow = 63;
constexpr int kAsGoodAsShattered = 250;
constexpr Vec2 kTileLift{50, 50};

Action squeezeGlue() {
    const std::string atRest(kGlue.art);
    // Ends on the resting picture, so the glue is not left looking squeezed.
    return sequence(repeat(5, animate(0.2, {atRest, "V3_MoveTool_Glue_2.png"})),
                    animate(0.2, {atRest}));
}

void lower(Sprite& slot) {
    // The blinking has to stop first, or it would go on changing the tile that is now laid. After
    // this call the slot stands 50 up and to the right of its place and slides back in half a
    // second.
    slot.stopActions();
    slot.opacity = kOpaque;
    slot.position += kTileLift;
    slot.run(moveBy(0.5, -kTileLift));
}

}  // namespace

std::unique_ptr<Scene> V3_SwimmingPoolSubView::createScene() {
    return makeScene<V3_SwimmingPoolSubView>("V3_SwimmingPoolSubView");
}

V3_SwimmingPoolSubView::V3_SwimmingPoolSubView()
    : Level(kInfo),
      cracked_(game.addSprite("V3_Pop_TileCrack.png", {.at = kBed})),
      pieces_(addSprites(game, "V3_Pop_TileCrack_{}.png", kPieces, {.opacity = kGone})),
      rings_(pieces_),
      glueBed_(game.addSprite("V3_Pop_UseGlow.png", {.at = kBed, .visible = false})),
      chips_(game.addParticles("TileCrackPart.plist", {.z = 3, .scale = kParticleScale})),
      hammer_(*this, kHammer, [this] { MethodMoveSwingPoolSubView_1(); }),
      scraper_(*this, kScraper, [this] { scrape(); }),
      scraping_(*this, scraper_, kScraping, [this] { VisitMask(scraping_); }),
      glue_(*this, kGlue, [this] { glue(); }),
      gluing_(*this, glue_, kGluing, [this] { VisitMask(gluing_); }),
      waiting_{&hammer_, &scraper_, &glue_},
      preview_(
          game.addSprite("V3_Tile_Design_1.png", {.at = {449, 290}, .z = 1, .visible = false})),
      sidePanel_(addSidePanel(game, towardsRightEdge(kSidePanel) + outOfSight(kRightward), 5)),
      designs_(*this, sidePanel_, kDesigns, [this](int design) { applyDesign(design); }) {
    hammer_.picked += [this] { ringUnstruckPieces(); };
    hammer_.released += [this] { rings_.Hide_Round_Indication(); };
    scraper_.released += [this] { chips_.stop(); };
    addNewTiles();
    onNext([this] { finish(); });
    // The constructor has filled waiting_ by the time this runs, with the new tiles behind the
    // three tools.
    game.run(sequence(delay(0.5), [this] { ToolEnter(); }));
}

void V3_SwimmingPoolSubView::addNewTiles() {
    for (const NewTile& each : kNewTiles) {
        Sprite& slot =
            game.addSprite(each.slotArt, {.at = each.slot, .opacity = kDormant, .visible = false});
        slot.run(blink(150, 200));
        // The index is read before the tile is added, so it is the tile's own. waiting_ keeps
        // pointers to these tiles, so newTiles_ must leave its elements where they are as it
        // grows.
        Tool& tile = newTiles_.emplace_back(
            *this, ToolStyle{.art = each.art, .rest = each.rest, .drag = kTileDrag},
            [this, &slot, index = newTiles_.size()] {
                MethodMoveSwingPoolSubView_3(newTiles_[index], slot);
            });
        tile.picked += [&slot] { slot.visible = true; };
        tile.released += [&slot] { slot.visible = false; };
        waiting_.push_back(&tile);
    }
}

// Needs a tool in the queue. It is removed as it enters, so an empty queue means that the last one
// is already in play.
void V3_SwimmingPoolSubView::ToolEnter() {
    waiting_.front()->enter();
    waiting_.pop_front();
}

// A piece shows the damage done to its tile, so one that is gone has not been struck yet.
void V3_SwimmingPoolSubView::ringUnstruckPieces() {
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        if (isGone(*pieces_[piece])) rings_.show(piece);
    }
}

void V3_SwimmingPoolSubView::MethodMoveSwingPoolSubView_1() {
    // Pieces already shattered are passed over, so a tile cannot be struck twice.
    const auto struck = std::ranges::find_if(
        pieces_, [this](const Sprite* each) { return isGone(*each) && hammer_.touches(*each); });
    if (struck == pieces_.end()) return;
    Sprite& piece = **struck;
    rings_.Hide_Round_Indication();
    // The hammer is dropped before it is placed beside the piece, as the blows now move it instead
    // of the finger.
    hammer_.drop();
    chips_.position = piece.position;
    hammer_.sprite.position = piece.position + kHammerStance;
    hammer_.sprite.run(hammerBlows(55, [this, &piece] { blow(piece); }));
}

void V3_SwimmingPoolSubView::blow(Sprite& piece) {
    audio().playEffect("Hummer.mp3");
    chips_.restart();
    piece.opacity += kDamagePerBlow;
    if (piece.opacity < kAsGoodAsShattered) return;
    CoinAdd(piece.position);
    piece.opacity = kOpaque;
    withdrawHammer();
}

void V3_SwimmingPoolSubView::withdrawHammer() {
    // As long as a piece is still unseen, its tile is whole: the hammer goes home and wakes for
    // another round. Otherwise it leaves and the scraper comes.
    if (std::ranges::any_of(pieces_, [](const Sprite* each) { return isGone(*each); })) {
        hammer_.sprite.run(sequence(spawn(moveTo(0.5, hammer_.home), rotateTo(0.5, 0)),
                                    [this] { hammer_.wake(); }));
    } else {
        hammer_.leave({.wait = 0.5, .sound = kPanelExitSound, .ease = steady},
                      [this] { ToolEnter(); });
    }
}

// Glue is spread by erasing too: it lies ready under a copy of the bare background.
void V3_SwimmingPoolSubView::VisitMask(Erase& erase) {
    // Scraping removes what is already there, so the cracked tile and its three pieces are handed
    // over to the erase.
    if (&erase == &scraping_)
        return erase.takeOver({&cracked_, pieces_[0], pieces_[1], pieces_[2]});
    erase.cover({&background});
    // Shown only once the cover lies over it. The other way round, all the glue would be seen
    // before any was spread.
    glueBed_.visible = true;
}

void V3_SwimmingPoolSubView::scrape() {
    chips_.position = scraper_.finger() + kChipsOffset;
    // The sound is tried only if countProbes answers true, and the chips fly only if the sound
    // call does too.
    if (scraping_.countProbes() && playRubSound("HendleFitSFX.mp3", 0.5)) chips_.restart();
    MethodMoveSwingPoolSubView_2(scraper_, scraping_);
}

void V3_SwimmingPoolSubView::glue() {
    if (gluing_.countProbes() && playRubSound("GlueSound.mp3", 2.19))
        glue_.sprite.run(squeezeGlue());
    MethodMoveSwingPoolSubView_2(glue_, gluing_);
}

void V3_SwimmingPoolSubView::MethodMoveSwingPoolSubView_2(Tool& tool, Erase& erase) {
    erase.stamp();
    // Scraper and glue share this ending. Until the erase is done, a move leaves only its stamp.
    if (!erase.finishIfDone()) return;
    chips_.stop();
    reward(kBed);
    praise();
    tool.leave(
        kExitAfterErase, [this] { ToolEnter(); }, kUsedUp);
}

void V3_SwimmingPoolSubView::MethodMoveSwingPoolSubView_3(Tool& tile, Sprite& slot) {
    if (!tile.touches(slot)) return;
    lower(slot);
    // lower has just lifted the slot, so the reward appears at the raised position and not where
    // the tile comes to rest.
    reward(slot.position);
    praise();
    lockInput(0.5);
    tile.vanish();
    waiting_.empty() ? openPanel() : ToolEnter();
}

void V3_SwimmingPoolSubView::openPanel() {
    glueBed_.run(fadeTo(0.5, kGone));
    sidePanel_.run(sequence(slideIn(towardsRightEdge(kSidePanel), kPanelEntry),
                            sound(kPanelEntrySound), [this] { designs_.tourFromEnd(); }));
}

void V3_SwimmingPoolSubView::applyDesign(int design) {
    designs_.markChosen(design);
    designs_.thumbnail(design).run(squash());
    lockInput(1);
    // Both fields take the same number, and it is saved at once, so changing one's mind simply
    // overwrites the earlier choice.
    decor.V3_TilesDesignVal = decor.TileDesignInt = design;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::kTileDesign, design);

    preview_.setPicture(numbered("V3_Tile_Design_{}.png", design));
    // Hidden again before each fade, so a second choice fades in like the first.
    preview_.opacity = kGone;
    preview_.visible = true;
    preview_.run(fadeTo(0.5, kOpaque));
    // Next becomes live with a choice of design, so the close-up is left with one chosen.
    next.opacity = kLive;
    burst(preview_.position);
    praiseHalfTheTime();
}

void V3_SwimmingPoolSubView::finish() {
    designs_.view.touchEnabled = false;
    lockInput(2);
    next.run(pressAway([this] {
        reward(preview_.position);
        // The scene is popped at the very end, after the panel has slid out, and the pool goes on
        // from there.
        sidePanel_.run(
            sequence(sound(kToolSound), slideOut(kPanelExitRight), [] { director().popScene(); }));
    }));
}

}  // namespace quorvamel
