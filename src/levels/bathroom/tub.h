#pragma once

#include "levels/bathroom/tub_repair.h"
#include "levels/common/erase.h"
#include "levels/common/water_toys.h"

namespace quorvamel {

/// The bathroom's tub: a brush, cleaner, a rinse, a hole to mend, fresh water and toys.
class V7_TubeView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V7_TubeView();

private:
    // The steps, in playing order.
    void TubeMoveMethod_2();
    void VisitMask();
    void TubeMoveMethod_3();
    void TubeMoveMethod_5();
    void TubPopup();
    void TubeMoveMethod_4();
    void endRise();
    void openPanel();
    void finish();

    /// One move of the brush or the bottle. Answers true, after the reward, when its step is done.
    bool scrub(Erase& erase);
    void rewardStep(Vec2 point);
    void endShower(Vec2 rewardPoint, Callback then);

    Sprite& back_;
    Sprite& water_;
    Particles& bubbles_;
    WaterToys toys_;
    Sprite& front_;
    Sprite& hole_;
    Sprite& grime_;
    Sprite& liquid_;
    Sprite& leak_;
    Sprite& shards_;
    std::vector<Sprite*> mud_;
    Tool brush_;
    Erase mudErase_;
    Tool bottle_;
    Erase liquidErase_;
    Tool shower_;
    Particles& spray_;
    Sprite& sidePanel_;
    ItemList toyList_;
    bathroom::TubRepair repair_;
    int rises_ = 0;
};

}  // namespace quorvamel
