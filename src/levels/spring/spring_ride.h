#pragma once

#include "levels/common/erase.h"
#include "levels/common/playground.h"
#include "levels/common/wipe.h"
#include "levels/spring/pony.h"

namespace quorvamel {

/// Level 3, the spring ride: rubbish, loose parts, stains, the handle, a rusty spring, a new one.
class V1_SpringRideClean : public PlaygroundLevel {
public:
    static std::unique_ptr<Scene> createScene();
    V1_SpringRideClean();

private:
    void loosenParts();
    void loosenHandle();

    // The steps, in playing order.
    void viewStart();
    void SpringMethodMove_1();
    void offerLooseParts();
    void tighten(Sprite& loose, Sprite& fitted);
    void hintNextPartOrBringTowel();
    void SpringMethodMove_2();
    void SpringMethodMove_3();
    void offerSpring();
    void bounceSpring();
    void SpringLayerOpen();
    void VisitMask();
    void SpringMethodMove_4();
    void closePopup();
    void apply(int item) override;

    Pony pony_;
    Sprite& springDirt_;
    Draggable looseHandle_;
    Dustbin bin_;
    FallingRubbish rubbish_;
    std::vector<Sprite*> stains_;
    std::vector<Sprite*> looseParts_;
    Tool towel_;
    Wipe wipe_;

    Layer& popup_;
    Sprite& dimmer_;
    Sprite& board_;
    Sprite& popupDirt_;
    Roller roller_;
    Erase erase_;
};

}  // namespace quorvamel
