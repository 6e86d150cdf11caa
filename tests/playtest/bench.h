#pragma once

#include "playtest/session.h"

namespace quorvamel::playtest {

/// Plays three laps on real pixels and prints, as a Markdown table, each scene's frame times
/// beside those of a bare frame drawn in turn with them; then the time to the first picture and
/// the memory held.
bool runBench(const SessionOptions& options);

}  // namespace quorvamel::playtest
