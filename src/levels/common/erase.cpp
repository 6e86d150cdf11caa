/*
 * Rubs dirt out of a mask texture by stamping holes along the finger's stroke, while progress is
 * measured by probe points that the contact node's box has met. The first pick fills the mask;
 * after that a move stamps, turns the stamps into boxes in `trail_`, and checks these against the
 * probes left in `uncounted_`. DustCloud runs particles over the dirt, and Roller joins both with
 * a spinning wheel.
 */
#include "levels/common/erase.h"

#include "app/screen.h"

namespace quorvamel {
namespace {

constexpr float kShortestStroke = 2;
constexpr Vec2 kAxle{41, 97};

Rect shifted(const Rect& box, Vec2 step) {
    return {box.x + step.x, box.y + step.y, box.width, box.height};
}

ToolStyle rollerStyle(Vec2 rest, float maxY) {
    return {.art = "V1_Tool_DirtRoller.png",
            .rest = rest,
            .drag = {.maxY = maxY,
                     .grip = {-30, 30},
                     .contact = Roller::kWheelOffset,
                     .contactScale = 3,
                     .heldLoop = "DhrillSFX.mp3"}};
}

}  // namespace

Erase::Erase(Level& level, Draggable& tool, const EraseStyle& style, Callback visitMask)
    : level_(level),
      tool_(tool),
      style_(style),
      mask_(tool.sprite.parent()->emplace<RenderTexture>({.z = 2}, kArtArea)),
      uncounted_(style.probes.begin(), style.probes.end()) {
    // Filling the mask waits for the first pick, so it copies the nodes as they look then;
    // `drawn_` keeps later picks from drawing them back over what was rubbed away.
    tool.picked += [this, visitMask = std::move(visitMask)] {
        if (!std::exchange(drawn_, true)) visitMask();
    };
}

void Erase::cover(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) mask_.capture(*node);
}

void Erase::takeOver(std::initializer_list<Node*> nodes) {
    cover(nodes);
    for (Node* node : nodes) node->visible = false;
}

bool Erase::rub() {
    stamp();
    countProbes();
    return finishIfDone();
}

void Erase::stamp() {
    const Vec2 back =
        level_.toLocal(level_.touch().previous) - level_.toLocal(level_.touch().location);
    const float length = back.length();
    // A move too short to stamp still counts, for countProbes() adds the contact node's present
    // box itself.
    if (length <= kShortestStroke) return;
    const Vec2 finger = tool_.sprite.parent()->toLocal(level_.touch().location);
    const Vec2 start =
        (style_.stampsFromFinger ? finger : tool_.previousFinger()) + style_.stampOffset;
    // One centre per whole unit of the stroke, going backwards: for `back` {-6, 8} the length is
    // 10, and the sixth centre lies at `start` + {-3, 4}.
    std::vector<Vec2> centers(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < centers.size(); ++i) {
        centers[i] = start + back * (static_cast<float>(i) / length);
    }
    mask_.stamp("Sv_Brush.png", centers, style_.stampScale, Blend::Erase);
    followStamps(centers);
}

// The contact node counts as having passed wherever a stamp has, so what is seen to go is counted.
void Erase::followStamps(std::span<const Vec2> centers) {
    const Rect contact = level_.contact.box();
    // The stamp that belongs to the present finger. A centre's distance from it is how far the
    // contact box has to be shifted.
    const Vec2 stampHere = tool_.finger() + style_.stampOffset;
    for (const Vec2 center : centers) trail_.push_back(shifted(contact, center - stampHere));
}

bool Erase::countProbes() {
    // A probe point is as large as the contact node before any tool has scaled it.
    const Size size = level_.contact.size;
    trail_.push_back(level_.contact.box());
    const auto met = [&](Vec2 probe) {
        const Rect box = Rect::between(probe - size.center(), probe + size.center());
        return std::ranges::any_of(trail_,
                                   [&](const Rect& passed) { return passed.intersects(box); });
    };
    const bool any = 0 < std::erase_if(uncounted_, met);
    trail_.clear();
    return any;
}

bool Erase::finishIfDone() {
    // With 10 probes, 3 of them uncounted and 8 needed, 7 < 8 keeps the step going. The count is
    // never reset, so later calls answer true again.
    if (std::ssize(style_.probes) - std::ssize(uncounted_) < style_.needed) return false;
    audio().stopAllEffects();
    mask_.clear();
    return true;
}

DustCloud::DustCloud(Draggable& tool, Particles& particles) : tool_(tool), particles_(particles) {
    tool.released += [this] { stop(); };
}

bool DustCloud::blowOver(const Node& dirt) {
    if (!tool_.touches(dirt)) {
        stop();
        return false;
    }
    // Restarting on every move would keep beginning the cloud anew, so `blowing_` lets through
    // just the first move over the dirt.
    if (std::exchange(blowing_, true)) return false;
    particles_.restart();
    return true;
}

void DustCloud::stop() {
    blowing_ = false;
    particles_.stop();
}

Roller::Roller(Level& level, Vec2 rest, float maxY, Callback step, Node* parent)
    : Tool(level, rollerStyle(rest, maxY), std::move(step), parent),
      wheel_(sprite.addSprite("V1_Tool_Roller.png", {.at = kAxle, .z = -1})),
      dust_(*this, sprite.addParticles("RollerDirtParticle.plist", {.at = kAxle, .z = -2})) {
    picked += [this] { wheel_.run(spin(0.3)); };
    released += [this] {
        // The spin has to stop first, or both actions would turn the wheel at once.
        wheel_.stopActions();
        wheel_.run(rotateTo(0.5, 360));
    };
}

bool Roller::roll(Erase& erase, const Node& dirt) {
    if (!erase.rub()) {
        dust_.blowOver(dirt);
        return false;
    }
    dust_.stop();
    wheel_.stopActions();
    return true;
}

}  // namespace quorvamel
