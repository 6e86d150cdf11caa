#pragma once

#include "levels/common/level.h"

namespace quorvamel::bathroom {

/// The five germs that peek out from under the toilet's seat until each has been tapped.
class Germs {
public:
    Germs(Level& level, Callback allCaught);
    Germs(const Germs&) = delete;
    Germs& operator=(const Germs&) = delete;

private:
    bool catchAllAt(Vec2 point);
    void catchGerm(std::size_t index);

    Level& level_;
    Callback allCaught_;
    std::vector<Sprite*> germs_;
    std::size_t caught_ = 0;
};

}  // namespace quorvamel::bathroom
