#pragma once

#include "levels/common/cleaning_tools.h"
#include "levels/common/flies.h"
#include "levels/common/wipe.h"
#include "levels/doghouse/feeding.h"
#include "levels/doghouse/spiders.h"

namespace quorvamel {

/// Level 10, first scene: the dog house is cleaned inside and the bowl is filled, and the dog comes
/// home. Next leads outside.
class V2_DogInnerView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V2_DogInnerView();

private:
    // The steps, in playing order. The spiders come after the spray, the feeding after the brush.
    void MethodMove_1();  ///< the spray
    void clearAir();
    void MethodMove_2();  ///< the web stick
    void MethodMove_3();  ///< the vacuum cleaner
    void MethodMove_4();  ///< the brush
    void welcomeDog();
    void goOutside();

    Sprite& dog_;
    Sprite& rays_;
    Sprite& floorDirt_;
    Sprite& wallDirt_;
    Feeding feeding_;
    WebStick webStick_;
    Wipe webs_;
    DancingSpiders spiders_;
    Sprite& smell_;
    Particles& fumes_;
    std::array<Flies, 2> flies_;
    Tool spray_;
    Particles& mist_;
    Vacuum vacuum_;
    Tool brush_;
    Erase brushing_;
};

}  // namespace quorvamel
