#pragma once

#include "levels/common/dustbin.h"
#include "levels/common/erase.h"
#include "levels/common/wipe.h"
#include "levels/pool/floating_leaves.h"
#include "levels/pool/pool_toys.h"

namespace quorvamel {

/// Level 9, the swimming pool: it is fished clean, drained and mopped, its surroundings and its
/// tiles are put right, and it is filled again for the toys.
class V3_SwimmingPoolClean : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V3_SwimmingPoolClean();

private:
    void floatRubbish();
    void equipTools();

    // The steps, in playing order.
    void viewStart();
    void MethodMoveSwingPool_1();
    void MethodMoveSwingPool_2();
    void offerCap();
    void pullCap();
    void drain();
    void VisitMask();
    void MethodMoveSwingPool_3();
    void MethodMoveSwingPool_4();
    void MethodMoveSwingPool_5();
    void liftSpeaker();
    void standSpeakerUp();
    void zoomInOnCrack();
    void pushCloseUp();
    void returnFromCloseUp();
    void MethodMoveSwingPool_6();
    void finish();

    void inviteTap(Sprite& target, Vec2 hint);

    Sprite& cap_;
    Sprite& floorDirt_;
    Sprite& water_;
    Particles& glints_;
    Sprite& capTapArea_;
    Sprite& fallenSpeaker_;
    std::vector<Sprite*> stainSprites_;
    Sprite& crack_;
    Sprite& tiles_;
    FloatingLeaves leaves_;
    std::vector<Sprite*> rubbishSprites_;
    Pieces rubbish_;
    Dustbin bin_;
    Tool net_;
    Tool mop_;
    Erase floorErase_;
    Particles& mopDust_;
    DustCloud mopCloud_;
    Tool spiderTool_;
    Wipe spiders_;
    Tool towel_;
    Wipe stains_;
    Tool pipe_;
    Particles& jet_;
    PoolToys toys_;
};

}  // namespace quorvamel
