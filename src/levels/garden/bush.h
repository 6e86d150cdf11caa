#pragma once

#include "levels/common/draggable.h"
#include "levels/common/item_list.h"

namespace quorvamel {

/// Level 12, the garden bush: a shape is chosen, the bush is trimmed to it and gets its flowers.
class V11_TreeCutView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V11_TreeCutView();

private:
    // The steps, in playing order.
    void chooseShape(int thumbnail);
    void confirmShape();
    void TreeMethodMove_1();
    void cut();
    void stopCutting();
    void finishBush();
    void plant(int flower);
    void bloom(int flower);
    void finish();

    void openPanel(Sprite& sidePanel, ItemList& list, Vec2 way);
    /// Plays out the tap on either Next button.
    void pressOn(Sprite& button, Callback then);
    Vec2 spotOf(int flower) const;

    Sprite& trunk_;
    Sprite& shape_;
    Sprite& bush_;
    Sprite& shapePanel_;
    ItemList shapes_;
    Sprite& shapeNext_;
    Tool shears_;
    Particles& clippings_;
    Sprite& flowerPanel_;
    ItemList flowers_;
    int chosenShape_ = 0;
    bool hasBloomed_ = false;
};

}  // namespace quorvamel
