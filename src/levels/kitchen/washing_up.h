#pragma once

#include <map>

#include "levels/common/draggable.h"
#include "levels/kitchen/dishes.h"
#include "levels/kitchen/sink.h"

namespace quorvamel::kitchen {

/// Takes each load of dishes through one cycle: into the sink, soap, rinse, put away.
class WashingUp {
public:
    /// `done` runs when the last dish stands on its place.
    WashingUp(Level& level, Callback done);
    WashingUp(const WashingUp&) = delete;
    WashingUp& operator=(const WashingUp&) = delete;

    void begin() { startLoad(); }

private:
    void addDishes();
    void addDish(const Dish& dish);
    const Load& load() const { return loads_[load_]; }
    const Dish& dish() const { return load().dishes[dish_]; }
    Draggable& piece() { return pieces_.at(&dish()); }

    // The cycle, in playing order.
    void startLoad();
    void offerDish();
    void pointAgain();
    void KitchenDeskMoveMethod_5();
    void KitchenDeskMoveMethod_14();
    void afterSoaping();
    void rinse();
    void afterRinsing();
    void KitchenDeskMoveMethod_6();
    void afterPuttingAway();

    Level& level_;
    Callback done_;
    const std::vector<Load> loads_ = makeLoads();
    Sink sink_;
    Tool soap_;
    std::map<const Dish*, Draggable> pieces_;
    Sprite* panFront_ = nullptr;
    std::size_t load_ = 0;
    std::size_t dish_ = 0;
    bool rinsed_ = false;
};

}  // namespace quorvamel::kitchen
