#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace quorvamel::playtest {

/// A native, to be called by name with numbers.
struct NativeCall {
    std::string_view name;
    std::size_t arity;
    /// Takes exactly `arity` numbers. A text that the native answers is dropped: it may be a key.
    std::function<void(std::span<const float>)> call;
};

/// All nineteen.
std::span<const NativeCall> nativeCalls();

}  // namespace quorvamel::playtest
