#pragma once

#include <map>

#include "levels/car/dents.h"
#include "levels/car/foam.h"
#include "levels/car/interior.h"
#include "levels/common/jigsaw.h"
#include "levels/common/makeover.h"

namespace quorvamel {

/// Level 4, the car: soap, water, dents, the mirror, the back seat, then a new look.
class V8_CarView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V8_CarView();

private:
    // The steps, in playing order.
    void ToolEnter();
    void CarMethodMove_4();
    void CarMethodMove_5();
    void fadeBodyDirt();
    void CarMethodMove_6();
    void MirrorPopup();
    void CarMethodMove_1();
    void CarInnerPopup();
    void decorate(int category, int item);

    std::map<int, Sprite*> parts_;  ///< by category
    std::vector<Sprite*> dentSprites_;
    Sprite& crack_;
    Sprite& bodyDirt_;
    car::Foam foam_;
    Tool soap_;
    Tool pipe_;
    Tool hammer_;
    Particles& spray_;
    car::Dents dents_;
    Jigsaw mirror_;
    car::Interior interior_;
    Makeover makeover_;
    std::size_t toolsUsed_ = 0;
};

}  // namespace quorvamel
