/*
 * Runs the laundry as a chain of callbacks in which one finished step starts the next: open the
 * doors, load the clothes, shut the doors, switch on, count down, switch off, open again, hang up
 * the washing. Chores on the machines go through ask(), which takes the left machine first and
 * then the right. The control now wanted is held in asked_, and pressAskedControl turns down a
 * press anywhere else.
 */
#include "levels/bathroom/laundry.h"

#include "levels/bathroom/laundry_layout.h"

namespace quorvamel {

using namespace bathroom;
using namespace bathroom::laundry;

std::unique_ptr<Scene> V7_WasingView::createScene() {
    return makeScene<V7_WasingView>("V7_WasingView");
}

V7_WasingView::V7_WasingView()
    : Level(kInfo),
      machines_{WashingMachine(game, kMachines[0]), WashingMachine(game, kMachines[1])},
      bag_(*this, game, kBag, [this] { WasingMoveMethod_2(); }) {
    arrow.sprite.scale = 0.7;
    bag_.clothes.picked += [this] { arrow.showAt(kArrows[kLoads[bag_.clothes.index()].machine]); };
    bag_.clothes.released += [this] { arrow.hide(); };
    offerPresses([this](Vec2 point) { return pressAskedControl(point); });
    runLocked(sequence(delay(1), [this] { openForLoading(); }));
}

void V7_WasingView::openForLoading() {
    ask(kOpenDoors, {}, [this] { bag_.enter(0.3); });
}

void V7_WasingView::WasingMoveMethod_2() {
    // The arrow was placed at this item's own machine when it was picked up, so meeting it also
    // means the right machine.
    if (!arrow.meets(contact)) return;
    arrow.hide();
    const Load& load = kLoads[bag_.clothes.index()];
    const int number = static_cast<int>(bag_.clothes.index()) + 1;
    // The number is copied because the bag's current index may have changed by the time the item
    // lands; the reference to the load points into a constant table.
    const auto landed = [this, &load, number] {
        machines_[load.machine].load(number, load.inDrum);
    };
    bag_.put(load.drop, landed, [this] { shutAndSwitchOn(); });
}

void V7_WasingView::shutAndSwitchOn() {
    const auto startLeft = [this] { machines_[0].start([this] { TimerCountr(); }); };
    const auto startRight = [this] { machines_[1].start([this] { TimerCountr1(); }); };
    ask(kShutDoors, {}, [=, this] { ask(kSwitchOn, startLeft, startRight); });
}

void V7_WasingView::TimerCountr() {
    machines_[0].tick();
}

// The right machine starts second, so both are done when it is.
void V7_WasingView::TimerCountr1() {
    if (machines_[1].tick()) runLocked(sequence(delay(0.5), [this] { switchOffAndOpen(); }));
}

void V7_WasingView::switchOffAndOpen() {
    const auto leftOpen = [this] { burst(kCleanBursts[0]); };
    const auto rightOpen = [this] {
        burst(kCleanBursts[1]);
        runLocked(sequence(delay(0.3), [this] { HangingPopup(); }));
    };
    ask(kSwitchOff, {}, [=, this] { ask(kOpenDoors, leftOpen, rightOpen); });
}

void V7_WasingView::HangingPopup() {
    line_.emplace(*this, [this] { finishRoom(*this, kLaundry); });
}

// The chore is captured by reference and must outlive the presses, as the constants passed here
// do. The callbacks are copied, and an empty leftDone is skipped.
void V7_WasingView::ask(const Chore& chore, const Callback& leftDone, const Callback& rightDone) {
    askAt(0, chore, [=, this, &chore] {
        if (leftDone) leftDone();
        askAt(1, chore, rightDone);
    });
}

void V7_WasingView::askAt(std::size_t machine, const Chore& chore, Callback done) {
    const WashingMachine& asking = machines_[machine];
    tapHint.showAt(chore.hints[machine]);
    Sprite& control = chore.control == Control::Door ? asking.door : asking.button;
    asked_.emplace(Asked{control, chore, std::move(done)});
}

bool V7_WasingView::pressAskedControl(Vec2 point) {
    if (!asked_ || !asked_->control.isHitBy(point)) return false;
    const auto& [control, chore, done] = *asked_;
    // Longer than the 0.5 seconds before `done`, so the next control is already asked for when
    // input unlocks.
    lockInput(0.8);
    tapHint.hide();
    audio().playEffect(chore.control == Control::Door ? "main panel tap.mp3"
                                                      : "Washing machine on_off button.mp3");
    control.setPicture(chore.picture);
    control.run(sequence(delay(0.5), done));
    // Must follow sequence(), since `done` refers into asked_. It must also precede the delayed
    // callback, which may store the next request there.
    asked_.reset();
    return true;
}

}  // namespace quorvamel
