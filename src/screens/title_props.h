#pragma once

#include "app/prelude.h"

namespace quorvamel {

/// Adds the swinging title and the cleaning things that work around it by themselves.
void addTitleProps(Node& room);

}  // namespace quorvamel
