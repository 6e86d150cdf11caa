/*
 * Plays the wiring puzzle from opening to closing. createWirePopup shows the layer and offerWires
 * wakes the invisible wire ends; dragging one pulls a spark along until it touches its socket and
 * join swaps in the joined picture. The last join emits joined and starts the closing, which emits
 * closing before the slide and closed after it.
 */
#include "levels/bedroom/wire_popup.h"

#include "app/screen.h"
#include "levels/bedroom/chores.h"

namespace quorvamel::bedroom {
namespace {

struct WireWay {
    Vec2 start;
    Vec2 socket;
};

// A wire's index here is also its index in wires_ and ends_, and its picture number is one higher:
// wire 0 uses V4_WirePopup_Wire_1_1.png.
constexpr WireWay kWires[] = {
    {{516, 354}, {654, 252}}, {{511, 308}, {679, 309}}, {{494, 252}, {696, 357}}};
constexpr Vec2 kWirePictures{577, 303};
constexpr double kEndScale = 3;
constexpr DragStyle kWireEnd{.maxY = 622,
                             .contactScale = 1,
                             .heldScale = std::nullopt,
                             .heldLoop = "ElectricalWelding.mp3",
                             .pulse = std::nullopt,
                             .snapsBack = false};

}  // namespace

WirePopup::WirePopup(Level& level)
    : level_(level), popup_(level), ends_(level, kWireEnd, [this] { MoveMethodBedRooom_1(); }) {
    popup_.layer.addSprite("V4_WirePopup.png", {.at = kDesignCenter});
    for (const auto& [start, socket] : kWires) addWire(start, socket);
    ends_.picked += [this] { BeganMethodBedRooom_7(); };
    ends_.released += [this] { EndMethodBedRooom_7(); };
}

// Adds one entry to ends_ and one to wires_, which keeps their indices equal; heldWire() depends
// on that.
void WirePopup::addWire(Vec2 start, Vec2 socket) {
    Layer& layer = popup_.layer;
    const std::size_t number = wires_.size() + 1;
    ends_.add(layer.addSprite("Dummy.png", {.at = start, .scale = kEndScale}));
    wires_.push_back(
        {layer.addSprite(numbered("V4_WirePopup_Wire_{}_1.png", number), {.at = kWirePictures}),
         layer.addSprite("Dummy.png", {.at = socket, .scale = kEndScale, .visible = false}),
         layer.addParticles(numbered("WireSpark_{}.plist", number), {.at = kParked, .z = 1})});
}

void WirePopup::createWirePopup() {
    popup_.layer.scale = 1;
    audio().playEffect(kPopupOpenSound);
    popup_.layer.run(sequence(delay(0.5), [this] { offerWires(); }));
}

void WirePopup::offerWires() {
    ends_.wake();
    popup_.dimmer.opacity = kOpaque;
    // For the first wire the hand goes from {536, 324} to {699, 212}, slightly beside the start
    // and the socket.
    level_.hand.point(kWires[0].start + Vec2{20, -30}, kWires[0].socket + Vec2{45, -40});
}

void WirePopup::BeganMethodBedRooom_7() {
    level_.hand.park();
    heldWire().spark.restart();
}

void WirePopup::MoveMethodBedRooom_1() {
    // The spark stays parked after a pick-up until the first move brings it to the finger. Only
    // the held wire's own socket counts.
    heldWire().spark.position = ends_.current().finger();
    if (ends_.current().touches(heldWire().socket)) join();
}

void WirePopup::EndMethodBedRooom_7() {
    // The end style has snapsBack off, so the end is put home here.
    ends_.current().sprite.position = ends_.current().home;
    heldWire().spark.position = kParked;
    heldWire().spark.stop();
}

void WirePopup::join() {
    audio().stopAllEffects();
    // The drag ends before the wire is finished. The lines below still need index() to name this
    // wire.
    ends_.current().drop();
    heldWire().spark.stop();
    heldWire().picture.setPicture(numbered("V4_WirePopup_Wire_{}_2.png", ends_.index() + 1));
    level_.burst(kWirePictures);
    if (!ends_.countDone()) return;
    setting->play_vocal();
    joined();
    // The popup closes 1.5 s after the last join: a 1 s wait, then a 0.5 s fade of the dimmer.
    popup_.dimmer.run(sequence(delay(1), fadeTo(0.5, kGone), [this] { close(); }));
}

void WirePopup::close() {
    // Input stays locked for 1 s, longer than the 0.5 s slide.
    level_.lockInput(1);
    audio().playEffect(kPopupCloseSound);
    closing();
    popup_.layer.run(sequence(moveBy(0.5, {0, 1000}), hide(), [this] { closed(); }));
}

}  // namespace quorvamel::bedroom
