#pragma once

#include <vector>

#include "app/prelude.h"

namespace quorvamel::bedroom {

/// The fish box as it stands on its shelf.
struct SmallFishBox {
    explicit SmallFishBox(Node& game);

    Sprite& tank;
    Sprite& murk;
};

/// The untidy room. Its members are in drawing order, from back to front.
struct Room {
    explicit Room(Node& game);

    Sprite& floorDirt;
    Sprite& vase;
    Sprite& picture;
    Sprite& flowerPlace;
    std::vector<Sprite*> towelStains;
    SmallFishBox fishBox;
    std::vector<Sprite*> arrangeItems;
    std::vector<Sprite*> arrangePlaces;  ///< one for each item; the flowers' is the last
    std::vector<Sprite*> brushDirt;
    Sprite& carpetDirt;
    std::vector<Sprite*> webs;
};

}  // namespace quorvamel::bedroom
