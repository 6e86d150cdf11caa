#pragma once

#include <fmt/core.h>

#include "engine/all.h"

// The game is written in the engine's vocabulary.
namespace quorvamel {
using namespace engine;
}
