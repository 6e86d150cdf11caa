#pragma once

#include <string_view>

namespace engine {

/// Reads text as the store's file format casts it to a number: blanks, a sign, then the longest
/// decimal number at the start, with an exponent; no hex, no words. What has none reads as 0.
double textToNumber(std::string_view text);

}  // namespace engine
