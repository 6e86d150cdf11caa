#pragma once

#include "levels/common/filling_dustbin.h"
#include "levels/common/jigsaw.h"
#include "levels/common/makeover.h"
#include "levels/common/wipe.h"
#include "levels/house/floor_toggles.h"

namespace quorvamel {

/// Level 1, the house front: rubbish, stains, a hole in the roof, then a new look.
class V9_HouseCleanView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V9_HouseCleanView();

private:
    void addRubbish();

    // The steps, in playing order.
    void bringDustbin();
    void HouseCleanMethodMove_2();
    void HouseCleanMethodMove_3();
    void TarisPopup();
    void HouseCleanMethodMove_1();
    void openPanel();
    void decorate(int category, int item);

    house::Facade facade_;
    Sprite& crack_;
    Pieces rubbish_;
    FillingDustbin bin_;
    Tool towel_;
    Wipe stains_;
    Jigsaw roofRepair_;
    Makeover makeover_;
    house::FloorToggles wallToggles_;
    house::FloorToggles roofToggles_;
};

}  // namespace quorvamel
