#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace quorvamel::playtest {

/// Replays a script, a command a line, and prints what happens. Answers whether every asset was
/// there. Throws std::runtime_error, naming the line, before anything runs if one is wrong.
///
/// Points are in design units of the visible area. The commands:
///     wait SECONDS    down X Y    move X Y    up    back    background    foreground
///     native NAME [NUMBER ...]    level N    shot FILE    dump
bool runScript(std::istream& script, SessionOptions options, std::ostream& out);

}  // namespace quorvamel::playtest
