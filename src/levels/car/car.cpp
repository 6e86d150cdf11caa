/*
 * Runs the car level as a chain in which the end of one step starts the next. ToolEnter brings on
 * soap, pipe and hammer in turn, and their move callbacks lead back to it when the work is done.
 * After the hammer it offers the mirror puzzle, which leads to the interior and, as that closes,
 * to the makeover panel. There decorate saves and shows the chosen parts.
 */
#include "levels/car/car.h"

#include "app/keys.h"
#include "bridge/native_bridge.h"
#include "levels/car/car_layout.h"

namespace quorvamel {

using namespace car;

namespace {

constexpr int kFaintestDirt = 6;

// Category 2 with item 0 gives V8_CarMainItem_2_0.png.
std::string pictureOf(int category, int item) {
    return numbered("V8_CarMainItem_{}_{}.png", category, item);
}

std::map<int, Sprite*> addParts(Node& game) {
    std::map<int, Sprite*> parts;
    // Sprites are added in the order of kParts, from back to front, while the map is sorted by
    // category. A second entry for a category would replace the first one's pointer, leaving that
    // sprite out of reach of decorate.
    for (const auto& [category, item, at] : kParts)
        parts[category] = &game.addSprite(pictureOf(category, item), {.at = at});
    return parts;
}

}  // namespace

std::unique_ptr<Scene> V8_CarView::createScene() {
    return makeScene<V8_CarView>("V8_CarView");
}

// Several members use earlier ones: spray_ hangs on the pipe's sprite, dents_ takes hammer_ and
// dentSprites_, and mirror_ takes crack_. The header has to keep declaring them in this order.
V8_CarView::V8_CarView()
    : Level(kInfo),
      parts_(addParts(game)),
      dentSprites_(addSprites(game, "V8_CarHummerDurt_{}.png", kDents)),
      crack_(game.addSprite("V8_CarCrack.png", {.at = kCrack})),
      bodyDirt_(game.addSprite("V8_CarDurt.png", {.at = kBodyDirt})),
      foam_(game),
      soap_(*this, kSoap, [this] { CarMethodMove_4(); }),
      pipe_(*this, kPipe, [this] { CarMethodMove_5(); }),
      hammer_(*this, kHammer, [this] { CarMethodMove_6(); }),
      spray_(pipe_.sprite.addParticles("V3_NaliWaterPart.plist", kSpray)),
      dents_(*this, hammer_, dentSprites_),
      mirror_(*this, crack_, kMirrorRepair, [this] { CarMethodMove_1(); }),
      interior_(*this),
      makeover_(*this, kLevel,
                leftCategoryPanel("V8_CarDecorationmainThumb_{}.png",
                                  "V8_CarDecorationmainThumb_{}_1.png",
                                  "V8_CarDecorationThumb_{0}_{1}.png", kItemCounts),
                [this](int category, int item) { decorate(category, item); }) {
    pipe_.picked += [this] { spray_.restart(); };
    pipe_.released += [this] { spray_.stop(); };
    game.scheduleOnce("ToolEnter", 0.5, [this] { ToolEnter(); });
}

// Brings on the next tool, and after the last one points at the mirror.
void V8_CarView::ToolEnter() {
    const std::array tools{&soap_, &pipe_, &hammer_};
    // The counter moves on with each tool handed out, so the fourth call, made when the dents are
    // fixed, reaches the mirror.
    if (toolsUsed_ < tools.size()) return tools[toolsUsed_++]->enter();
    mirror_.offer([this] { MirrorPopup(); });
}

void V8_CarView::CarMethodMove_4() {
    // Touching the dirt only brings bubbles and the rubbing sound; whether the step is over is
    // decided by lather alone.
    if (soap_.touches(bodyDirt_)) {
        ShopBubble(soap_.sprite);
        playRubSound("soap rub.mp3", 1.28);
    }
    if (!foam_.lather(contact.box())) return;
    reward(bodyDirt_.position);
    soap_.leave(kWashingToolExit, [this] { ToolEnter(); });
}

void V8_CarView::CarMethodMove_5() {
    if (pipe_.touches(bodyDirt_)) fadeBodyDirt();
    if (!foam_.rinse(contact.box())) return;
    // The pipe is still in use when the rinsing ends, so jet and sound are stopped here without
    // waiting for a release.
    spray_.stop();
    audio().stopAllEffects();
    reward(bodyDirt_.position);
    pipe_.leave(kWashingToolExit, [this] { ToolEnter(); });
}

void V8_CarView::fadeBodyDirt() {
    // Takes 1 off per call. At 6 the dirt still drops to 5, and the next call removes it
    // altogether.
    bodyDirt_.opacity = bodyDirt_.opacity < kFaintestDirt ? kGone : bodyDirt_.opacity - 1;
}

void V8_CarView::CarMethodMove_6() {
    dents_.aim([this] { ToolEnter(); });
}

void V8_CarView::MirrorPopup() {
    mirror_.open(
        [this] { mirror_.popup.layer.addSprite("V8_MirrorPopupMain_0.png", {.at = kWholeMirror}); },
        [this] { runLocked(sequence(delay(0.5), [this] { CarInnerPopup(); })); });
}

void V8_CarView::CarMethodMove_1() {
    mirror_.fit();
}

void V8_CarView::CarInnerPopup() {
    // Both handlers are connected before the interior opens. The makeover panel follows 0.3 s
    // after the closing begins.
    interior_.closing +=
        [this] { game.run(sequence(delay(0.3), [this] { makeover_.panel.open(); })); };
    interior_.closed += [this] { burst(crack_.position); };
    interior_.open();
}

void V8_CarView::decorate(int category, int item) {
    // The category is used as the index as it stands, without subtracting 1. The choice is stored
    // before the picture changes, and parts_.at throws for a category that kParts lacks.
    decor.CarItemInt.at(static_cast<std::size_t>(category)) = item;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::carItem(category), item);
    Sprite& part = *parts_.at(category);
    part.setPicture(pictureOf(category, item));
    part.run(stretch());
    burst(part.position);
}

}  // namespace quorvamel
