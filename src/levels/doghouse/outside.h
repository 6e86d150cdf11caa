#pragma once

#include "levels/common/wipe.h"
#include "levels/doghouse/design_panel.h"

namespace quorvamel {

/// Level 10, second scene: the dog house is wiped outside and its four parts get new designs.
class V2_DogHouseDecoration : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V2_DogHouseDecoration();

private:
    // The steps, in playing order.
    void DogDecorationMethodMove_1();  ///< the web stick
    void DogDecorationMethodMove_2();  ///< the towel
    void applyDesign(int part, int design);
    void pressNext();
    void finish();

    Sprite& housePart(int part) const { return *parts_.at(static_cast<std::size_t>(part - 1)); }

    Sprite& rays_;
    std::vector<Sprite*> parts_;
    Tool webStick_;
    Wipe webs_;
    Tool towel_;
    Wipe spots_;
    DesignPanel designs_;
};

}  // namespace quorvamel
