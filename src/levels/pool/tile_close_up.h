#pragma once

#include "levels/common/erase.h"
#include "levels/common/item_list.h"

namespace quorvamel {

/// The close-up of the pool's cracked tiles: hammer, scraper, glue, three new tiles and a design.
/// The pool pushes it; it pops itself and leaves the design in `decor.V3_TilesDesignVal`.
class V3_SwimmingPoolSubView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V3_SwimmingPoolSubView();

private:
    void addNewTiles();

    // The steps, in playing order.
    void ToolEnter();
    void ringUnstruckPieces();
    void MethodMoveSwingPoolSubView_1();
    void blow(Sprite& piece);
    void withdrawHammer();
    void VisitMask(Erase& erase);
    void scrape();
    void glue();
    void MethodMoveSwingPoolSubView_2(Tool& tool, Erase& erase);
    void MethodMoveSwingPoolSubView_3(Tool& tile, Sprite& slot);
    void openPanel();
    void applyDesign(int design);
    void finish();

    Sprite& cracked_;
    std::vector<Sprite*> pieces_;
    RingHints rings_;
    Sprite& glueBed_;
    Particles& chips_;
    Tool hammer_;
    Tool scraper_;
    Erase scraping_;
    Tool glue_;
    Erase gluing_;
    std::deque<Tool> newTiles_;
    /// The tools that have yet to come on stage, in order.
    std::deque<Tool*> waiting_;
    Sprite& preview_;
    Sprite& sidePanel_;
    ItemList designs_;
};

}  // namespace quorvamel
