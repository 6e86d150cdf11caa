#pragma once

#include <vector>

#include "app/prelude.h"

namespace quorvamel {

/// The spring ride as its level and the map show it: a pony on a spring, with every part in place.
class Pony {
public:
    /// Stands on the spring of this number; 0 is the old one.
    Pony(Node& parent, int springNumber, Vec2 at, Scale scale = 1);

    /// Where the handle sits on the body once it is fitted.
    static constexpr Vec2 kHandleFitted{211, 360};

    void setSpring(int number);
    /// Spring and body sway for ever.
    void rock();

    Sprite& spring;
    Sprite& body;
    Sprite& handle;
    std::vector<Sprite*> parts;  ///< two bolts and the eye
};

}  // namespace quorvamel
