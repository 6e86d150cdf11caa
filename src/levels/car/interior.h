#pragma once

#include "levels/common/filling_dustbin.h"
#include "levels/common/popup.h"
#include "levels/common/wipe.h"

namespace quorvamel::car {

/// The close-up of the back seat: rubbish into the bin, then stains under the towel.
class Interior {
public:
    explicit Interior(Level& level);
    Interior(const Interior&) = delete;
    Interior& operator=(const Interior&) = delete;

    void open();

    Signal<> closing;  ///< it is clean and starts to shrink
    Signal<> closed;

private:
    std::vector<Sprite*> addSeat();
    void addRubbish();

    // The steps, in playing order.
    void pulseRubbish();
    void CarMethodMove_2();
    void CarMethodMove_3();
    void close();

    Level& level_;
    Popup popup_;
    Pieces rubbish_;
    FillingDustbin bin_;
    Tool towel_;
    Wipe stains_;
};

}  // namespace quorvamel::car
