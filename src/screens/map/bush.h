#pragma once

#include "app/prelude.h"

namespace quorvamel {

/// The garden's place on the map.
struct Bush {
    Sprite& base;
    Sprite& crown;
};

/// Adds the bush: trimmed and in flower once its level is finished, else with shears at work.
Bush addBush(Node& street);

}  // namespace quorvamel
