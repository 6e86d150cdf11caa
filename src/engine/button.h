#pragma once

#include "engine/sprite.h"

namespace engine {

/// A sprite that keeps the touches that begin on it from everything below.
class Button : public Sprite {
public:
    enum class Event { Pressed, Moved, Released };
    using Handler = std::function<void(Event)>;

    Button(std::string_view normal, std::string_view pressed, Handler handler = {});

    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void react(Event event, bool down);

    std::string normal_;
    std::string pressed_;
    Handler handler_;
};

}  // namespace engine
