#pragma once

#include "levels/bathroom/germs.h"
#include "levels/common/erase.h"
#include "levels/common/flies.h"

namespace quorvamel {

/// The bathroom's toilet: germs, a brush for the seat, cleaner and a scrub brush for the bowl, and
/// the flush.
class V7_PotScreen : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V7_PotScreen();

private:
    // The steps, in playing order.
    void bringBrush();
    void PotMoveMethod_1();
    void hideLiquidUnderRoom();
    void PotMoveMethod_2();
    void VisitMask();
    void PotMoveMethod_3();
    void offerFlush();
    void PotMoveMethod_4();
    void flush();
    void clearWater();
    void finish();

    /// One move of a tool. Answers true, after the reward, when it has finished its step.
    bool scrub(Tool& tool, Erase& erase, const Node& dirt);
    void putAway(Tool& tool, Vec2 way, Callback then);

    Sprite& dirtyWater_;
    Sprite& swirl_;
    Sprite& cleanWater_;
    Sprite& bowlDirt_;
    Sprite& liquid_;
    bathroom::Germs germs_;
    Sprite& seat_;
    Sprite& rimDirt_;
    Tool brush_;
    Erase rimErase_;
    Tool bottle_;
    Erase liquidErase_;
    Tool scrubber_;
    Erase bowlErase_;
    Draggable handle_;
    Sprite& pullHint_;
    std::array<Flies, 2> flies_;
    float pullStart_ = 0;
};

}  // namespace quorvamel
