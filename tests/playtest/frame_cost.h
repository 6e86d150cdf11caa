#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace quorvamel::playtest {

/// Times the drawing of a busy frame beside that of a background alone, and prints both.
/// Answers whether every asset was there.
bool reportFrameCost(SessionOptions options, std::ostream& out);

}  // namespace quorvamel::playtest
