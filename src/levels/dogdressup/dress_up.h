#pragma once

#include "dog/dog.h"
#include "levels/common/category_panel.h"

namespace quorvamel {

/// Level 11: the dog is dressed from a wardrobe, on its back, its head and its paws.
class V10_DogDressupView : public Level {
public:
    static std::unique_ptr<Scene> createScene();
    V10_DogDressupView();

private:
    // The steps, in playing order.
    void takeFromWardrobe(int category, int item);
    void putOn(int category, int item);
    bool isFullyDressed() const;
    void finish();

    Dog& dog_;
    CategoryPanel wardrobe_;
};

}  // namespace quorvamel
