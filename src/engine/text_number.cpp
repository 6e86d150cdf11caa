#include "engine/text_number.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

namespace engine {
namespace {

// The length of the number at the start of the text: digits with a decimal point, then an exponent.
std::size_t numberLength(std::string_view text) {
    const auto digitsFrom = [&](std::size_t at) {
        return std::min(text.find_first_not_of("0123456789", at), text.size());
    };
    std::size_t end = digitsFrom(0);
    if (end < text.size() && text[end] == '.') end = digitsFrom(end + 1);
    if (text.substr(0, end).find_first_of("0123456789") == std::string_view::npos) return 0;
    if (end == text.size() || (text[end] != 'e' && text[end] != 'E')) return end;
    const std::size_t sign =
        end + 1 < text.size() && (text[end + 1] == '+' || text[end + 1] == '-');
    const std::size_t exponent = digitsFrom(end + 1 + sign);
    return exponent > end + 1 + sign ? exponent : end;
}

}  // namespace

// Not strtod: a host such as a JVM sets the locale, and with it the decimal sign.
double textToNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    text = text.substr(0, numberLength(text));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const auto exponent = text.find_first_of("eE");
        const bool tiny = exponent < text.size() && text.substr(exponent + 1).starts_with('-');
        value = tiny ? 0 : DBL_MAX;
    }
    return negative ? -value : value;
}

}  // namespace engine
