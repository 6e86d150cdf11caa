#pragma once

#include <vector>

#include "app/prelude.h"

namespace quorvamel {

/// Something that happens. Mechanisms and the level each add what they do then.
template <class... Arguments>
class Signal {
public:
    void operator+=(std::function<void(Arguments...)> listener) {
        listeners_.push_back(std::move(listener));
    }

    void operator()(Arguments... arguments) const {
        for (const auto& listener : listeners_) listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

}  // namespace quorvamel
