#pragma once

#include "levels/common/level.h"

namespace quorvamel::house {

enum class Floor { Upper, Lower };

/// The house itself. It always starts with the first variant of every part and without flowers;
/// each change is stored for the map.
class Facade {
public:
    explicit Facade(Level& level);
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    void paintWall(Floor floor, int item);
    void coverRoof(Floor floor, int item);
    void fitDoorAndWindows(int item);
    void plantFlowers(int item);

private:
    struct Part {
        int number;  ///< in the names of its pictures
        Sprite& sprite;
    };

    Part addPart(int number, const Placement& placement);
    void reveal(const Part& part, int item, ProgressTimer::Fill fill);

    Level& level_;
    // From back to front.
    Part lowerWall_;
    Part upperWall_;
    Part upperRoof_;
    Part upperWindow_;
    Part lowerRoof_;
    Part door_;
    Part leftWindow_;
    Part rightWindow_;
    Part flowers_;
    std::array<const Part*, 4> openings_{&door_, &leftWindow_, &rightWindow_, &upperWindow_};
    std::vector<Particles*> openingBursts_;
};

}  // namespace quorvamel::house
