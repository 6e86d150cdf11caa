/*
 * Makes germs that dart out and hide again in a loop, and catches those pressed while visible. A
 * press goes to catchAllAt, which hands every germ it hits to catchGerm; that ends the loop, swaps
 * the picture and counts the germ once it has vanished. The last one counted sets off the owner's
 * callback.
 */
#include "levels/bathroom/germs.h"

namespace quorvamel::bathroom {
namespace {

struct Pose {
    Vec2 at;
    float angle = 0;
};

struct Habit {
    Pose hiding;
    Pose peeking;
    double wait = 0;  ///< before each showing
    double scale = 1;
    bool tumbles = false;
    bool isHinted = false;
};

constexpr Habit kHabits[] = {
    {.hiding = {{430, 277}}, .peeking = {{505, 280}, 30}, .isHinted = true},
    {.hiding = {{599, 83}}, .peeking = {{592, 136}}, .wait = 1},
    {.hiding = {{815, 146}, 30}, .peeking = {{751, 141}}, .wait = 2},
    {.hiding = {{491, 473}}, .peeking = {{593, 429}}, .wait = 2.5, .scale = 0.8, .tumbles = true},
    {.hiding = {{869, 361}}, .peeking = {{780, 347}}, .wait = 3, .scale = 0.8, .tumbles = true},
};
constexpr Vec2 kHint{548, 284};

// One round lasts the wait plus 3.4 seconds: 0.2 out, 2 in view, 0.2 back and 1 hidden. With a
// wait of 3 that makes 6.4. A tumbling germ gets no rotation here, since a separate action turns
// it.
Action peekLoop(const Habit& habit, TapHint& hint) {
    const auto dart = [&habit](const Pose& pose) {
        return spawn(moveTo(0.2, pose.at), habit.tumbles ? Action() : rotateTo(0.2, pose.angle));
    };
    const Action showHint = habit.isHinted ? Action([&hint] { hint.showAt(kHint); }) : Action();
    const Action hideHint = habit.isHinted ? Action([&hint] { hint.hide(); }) : Action();
    return loop(delay(habit.wait), show(), dart(habit.peeking), showHint, delay(2),
                dart(habit.hiding), hideHint, hide(), delay(1));
}

}  // namespace

Germs::Germs(Level& level, Callback allCaught) : level_(level), allCaught_(std::move(allCaught)) {
    for (const Habit& habit : kHabits) {
        Sprite& germ = level.game.addSprite(numbered("V7_PotGerms_{}.png", germs_.size() + 1),
                                            {.at = habit.hiding.at,
                                             .scale = habit.scale,
                                             .rotation = habit.hiding.angle,
                                             .visible = false});
        germ.run(peekLoop(habit, level.tapHint));
        if (habit.tumbles) germ.run(forever(rotateTo(10, 720)));
        germs_.push_back(&germ);
    }
    level.offerPresses([this](Vec2 point) { return catchAllAt(point); });
}

bool Germs::catchAllAt(Vec2 point) {
    bool hit = false;
    for (std::size_t i = 0; i < germs_.size(); ++i) {
        const Sprite& germ = *germs_[i];
        // A caught germ stays visible for another 0.3 seconds, and its tag keeps it from being
        // counted twice.
        if (!germ.visible || germ.tag == kFinished || !germ.isHitBy(point)) continue;
        catchGerm(i);
        hit = true;
    }
    return hit;
}

void Germs::catchGerm(std::size_t index) {
    level_.lockInput(1);
    // Hidden here because a stopped loop no longer reaches its own hideHint step.
    level_.tapHint.hide();
    audio().playEffect("germ2.mp3");
    Sprite& germ = *germs_[index];
    // Must come before the new sequence, or the peeking would go on moving and showing the caught
    // germ.
    germ.stopActions();
    germ.tag = kFinished;
    germ.setPicture(numbered("V7_PotGerms_{}_1.png", index + 1));
    germ.run(sequence(delay(0.3), hide(), [this] {
        if (++caught_ == germs_.size()) allCaught_();
    }));
}

}  // namespace quorvamel::bathroom
