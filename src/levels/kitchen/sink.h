#pragma once

#include "levels/common/level.h"

namespace quorvamel::kitchen {

/// The desk's sink with its tap.
class Sink {
public:
    /// A dish that is dragged here lands in it.
    static constexpr Rect kZone{766, 101, 128, 45};
    /// How long the water runs before it can be turned off.
    static constexpr double kRinseSeconds = 3;

    explicit Sink(Level& level);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    /// Puts a dish behind the front edge, on top of so many that are in already.
    void take(Node& dish, Vec2 at, int dishesBelow);
    /// Asks for a press on the tap, which runs the water; then it asks for a second one.
    void offerTap();

    Signal<> turnedOn;
    Signal<> turnedOff;

private:
    void turnOn();
    void turnOff();

    Level& level_;
    Particles& water_;
    Sprite& front_;
    Sprite& tap_;
    Sprite& nozzle_;
    bool running_ = false;
};

}  // namespace quorvamel::kitchen
