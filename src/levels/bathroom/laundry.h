#pragma once

#include "levels/bathroom/laundry_bag.h"
#include "levels/bathroom/washing_line.h"
#include "levels/bathroom/washing_machine.h"

namespace quorvamel {

namespace bathroom::laundry {
struct Chore;
}

/// The bathroom's laundry: two machines are loaded, run and emptied, and the washing is hung out.
class V7_WasingView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V7_WasingView();

private:
    using Chore = bathroom::laundry::Chore;

    // The steps, in playing order.
    void openForLoading();
    void WasingMoveMethod_2();
    void shutAndSwitchOn();
    void TimerCountr();
    void TimerCountr1();
    void switchOffAndOpen();
    void HangingPopup();

    /// Asks for the chore on each machine in turn. Its callback follows 0.5 s after each tap.
    void ask(const Chore& chore, const Callback& leftDone, const Callback& rightDone);
    void askAt(std::size_t machine, const Chore& chore, Callback done);
    bool pressAskedControl(Vec2 point);

    /// The one door or button that answers a press.
    struct Asked {
        Sprite& control;
        const Chore& chore;
        Callback done;
    };

    std::array<bathroom::WashingMachine, 2> machines_;
    bathroom::LaundryBag bag_;
    std::optional<Asked> asked_;
    std::optional<bathroom::WashingLine> line_;
};

}  // namespace quorvamel
