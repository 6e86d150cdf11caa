#pragma once

#include "levels/common/erase.h"
#include "levels/common/playground.h"
#include "levels/common/wipe.h"

namespace quorvamel {

/// Level 2, the playground slide: webs, rubbish, broken parts, a missing stick, dust, a new top.
class V1_SliderClean : public PlaygroundLevel {
public:
    static std::unique_ptr<Scene> createScene();
    V1_SliderClean();

private:
    void addBrokenParts();
    void addStick();

    // The steps, in playing order.
    void viewStart();
    void SliderMethodMove_1();
    void SliderMethodMove_2();
    void SliderMethodMove_3();
    void SliderMethodMove_4();
    void offerStick();
    void SliderMethodMove_5();
    void VisitMask();
    void SliderMethodMove_6();
    void openPanel();
    void apply(int item) override;

    Sprite& slide_;
    Sprite& fixedStick_;
    Sprite& newTop_;
    Sprite& brokenTop_;
    Sprite& dust_;
    Dustbin bin_;
    std::vector<Sprite*> brokenRungs_;
    Pieces brokenParts_;
    FallingRubbish rubbish_;
    Draggable stick_;
    Tool webBrush_;
    Wipe webs_;
    Roller roller_;
    Erase dustErase_;
};

}  // namespace quorvamel
