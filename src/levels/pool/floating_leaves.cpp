/*
 * Keeps two sprites for each leaf: one drifting on the water and a hidden twin inside the net.
 * Catching a leaf hides the first and shows the second, so nothing is moved from one parent to
 * another. prepare has to run before fish, which follows the twin pointers.
 */
#include "levels/pool/floating_leaves.h"

namespace quorvamel {
namespace {

struct LeafPlace {
    int art;
    Vec2 onWater;
    Vec2 inNet;
};

// leaves_ is filled in this order, and prepare pairs the two by index.
constexpr LeafPlace kLeaves[] = {
    {1, {418, 340}, {59, 280}}, {1, {664, 317}, {80, 241}}, {1, {549, 190}, {71, 293}},
    {1, {308, 239}, {47, 257}}, {2, {451, 264}, {43, 226}}, {2, {704, 263}, {43, 272}},
    {2, {571, 307}, {40, 241}}, {2, {657, 209}, {68, 261}}, {3, {491, 306}, {48, 288}},
    {3, {252, 280}, {60, 222}}, {3, {363, 271}, {69, 268}}, {3, {524, 242}, {55, 259}},
};
constexpr int kFaint = 150;

void hopIntoNet(Sprite& twin) {
    twin.visible = true;
    // Starts 100 to the right and moves back by 100, so a twin placed at x 59 appears at 159 and
    // lands on 59.
    twin.position.x += 100;
    twin.run(spawn(jumpBy(0.4, {}, 10), moveBy(0.4, {-100, 0})));
}

}  // namespace

Action drift(double seconds, double pause) {
    // The pause comes round again in every loop: drift(3, 0.1) repeats after 6.1 seconds.
    return loop(delay(pause), moveBy(seconds, {20, 0}), moveBy(seconds, {-20, 0}));
}

FloatingLeaves::FloatingLeaves(Level& level) : level_(level) {
    for (int number = 0; const LeafPlace& place : kLeaves) {
        Sprite& leaf = level.game.addSprite(numbered("V3_Net_Dust_{}.png", place.art),
                                            {.at = place.onWater, .opacity = kFaint});
        leaf.run(drift(3, 0.1 * ++number));
        leaves_.push_back({&leaf});
    }
}

void FloatingLeaves::prepare(Sprite& net) {
    net.flippedX = true;
    net.addSprite("V3_MoveTool_Net_2.png", {.at = net.size.center(), .z = 2}).flippedX = true;
    for (std::size_t i = 0; i < leaves_.size(); ++i) {
        const auto turn = static_cast<float>(randomInt(0, 360));
        leaves_[i].twin =
            &net.addSprite(leaves_[i].floating->picture(),
                           {.at = kLeaves[i].inNet, .rotation = turn, .visible = false});
    }
}

void FloatingLeaves::wake() {
    for (const Leaf& leaf : leaves_) leaf.floating->run(fadeTo(0.5, kLive));
}

bool FloatingLeaves::fish(const Draggable& net) {
    const auto leaf = std::ranges::find_if(leaves_, [&net](const Leaf& each) {
        return isLive(*each.floating) && net.touches(*each.floating);
    });
    // The sound is asked for only when a live leaf is touched, and a false answer leaves that leaf
    // on the water for a later move.
    if (leaf == leaves_.end() || !level_.playRubSound("Web_Clean.mp3", 0.42)) return false;
    leaf->floating->opacity = kGone;
    hopIntoNet(*leaf->twin);
    return std::ranges::all_of(leaves_, [](const Leaf& each) { return isGone(*each.floating); });
}

}  // namespace quorvamel
