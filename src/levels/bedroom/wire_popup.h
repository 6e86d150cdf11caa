#pragma once

#include "levels/common/draggable.h"
#include "levels/common/popup.h"

namespace quorvamel::bedroom {

/// The inside of the fish box's switch: three wires to be led to their sockets.
class WirePopup {
public:
    explicit WirePopup(Level& level);

    /// Shows it at once; the wires can be taken 0.5 s later.
    void createWirePopup();

    Signal<> joined;   ///< the last wire is in its socket
    Signal<> closing;  ///< it sets off upwards
    Signal<> closed;

private:
    struct Wire {
        Sprite& picture;
        Sprite& socket;
        Particles& spark;
    };

    void addWire(Vec2 start, Vec2 socket);
    Wire& heldWire() { return wires_[ends_.index()]; }

    // The steps, in playing order.
    void offerWires();
    void BeganMethodBedRooom_7();
    void MoveMethodBedRooom_1();
    void EndMethodBedRooom_7();
    void join();
    void close();

    Level& level_;
    Popup popup_;
    std::vector<Wire> wires_;
    Pieces ends_;  ///< unseen: the child sees a spark under the finger
};

}  // namespace quorvamel::bedroom
