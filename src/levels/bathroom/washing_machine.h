#pragma once

#include "levels/common/level.h"

namespace quorvamel::bathroom {

struct MachineStyle {
    Vec2 at;
    Vec2 door;  ///< in the machine's space
    bool opensLeft = false;
    std::string_view spinningLoad;
};

/// One washing machine, with the clothes in its drum and its countdown.
class WashingMachine {
    Sprite& body_;

public:
    WashingMachine(Node& parent, const MachineStyle& style);

    /// Shows the dirty cloth of this number in the drum, at a point of the machine's space.
    void load(int cloth, Vec2 at);
    /// Sets it washing. `everySecond` is to call tick().
    void start(Callback everySecond);
    /// Counts one second down. After the last it stands still with clean clothes, and says so.
    bool tick();

    Sprite& door;
    Sprite& button;

private:
    struct Cloth {
        int number;
        Sprite& sprite;
    };

    void stop();

    Vec2 place_;
    Label& display_;
    Sprite& spinningLoad_;
    std::vector<Cloth> clothes_;
    int secondsLeft_ = 30;
    EffectId motor_ = 0;
};

}  // namespace quorvamel::bathroom
