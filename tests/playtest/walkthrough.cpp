#include "playtest/walkthrough.h"

#include <map>

#include "app/screen.h"
#include "playtest/ink_renderer.h"

namespace quorvamel::playtest {
namespace {

constexpr int kMovesPerStain = 400;
constexpr float kStrokesApart = 30;
constexpr float kGripSlack = 80;
constexpr float kStill = 4;  // a thing that moves less has stayed where it was
// Strokes that reach the dirt before what shows of it under them is expected to have thinned.
constexpr long kStrokesToSee = 4;
// Squares of the ink map under the strokes that must be in view for that to be seen.
constexpr long kSquaresToSee = 20;
// How often a tool is looked at to see that it is still in hand.
constexpr int kMovesBetweenGlances = 20;
constexpr long kStrokesBetweenGlances = 8;
constexpr long kStrokesGlancedAt = 24;  // at first, after every stroke

std::map<std::string, std::vector<Step>>& walkthroughs() {
    static std::map<std::string, std::vector<Step>> byScene;
    return byScene;
}

auto seeing(std::string pattern) {
    return [pattern = std::move(pattern)](Player& player) { return player.sees(pattern); };
}

bool pickUp(Player& player, const std::string& pattern) {
    const std::optional<Seen> thing = player.find(pattern);
    return thing && player.pickUp(*thing);
}

std::vector<Seen> lying(const Player& player, const std::string& things) {
    std::vector<Seen> seen = player.look(things);
    std::erase_if(seen, [](const Seen& thing) { return !thing.on.empty(); });
    return seen;
}

const Seen* among(const std::vector<Seen>& all, const Seen& one) {
    const auto found = std::ranges::find(all, one.identity, &Seen::identity);
    return found == all.end() ? nullptr : &*found;
}

/// A target may look like the thing in hand, but it stays put when the finger moves. One that
/// has appeared with the pick goes before those that were there already.
std::optional<Seen> spotTarget(Player& player, const std::string& target,
                               const std::vector<Seen>& beforePick) {
    const float inward = player.finger().x < view().windowSize().width / 2 ? 1 : -1;
    player.moveTo(player.finger() + Vec2{2 * inward, 0});
    const std::vector<Seen> earlier = player.look(target);
    player.moveTo(player.finger() + Vec2{12 * inward, 0});
    std::optional<Seen> best;
    for (const Seen& candidate : player.look(target)) {
        const Seen* was = among(earlier, candidate);
        if (was && std::abs(was->box.center().x - candidate.box.center().x) > 6) continue;
        if (!best || !among(beforePick, candidate)) best = candidate;
    }
    return best;
}

void carry(Player& player, const Seen& thing, const std::string& target, Vec2 tip) {
    const std::vector<Seen> beforePick = player.look(target);
    if (!player.pickUp(thing)) return;
    if (const std::optional<Seen> goal = spotTarget(player, target, beforePick)) {
        player.moveTo(player.aim(goal->center(), tip));
        player.wiggle(player.aim(goal->center(), tip));
    }
    player.letGo();
    player.wait(0.9);
}

/// The hand points up and to the left, with the tip of its finger in a glow near the top left
/// corner of its picture.
Vec2 fingertip(const Seen& hand) {
    return {hand.box.x + 0.18f * hand.box.width, hand.box.top() - 0.18f * hand.box.height};
}

/// Where the hand starts and ends: its one long leap is the one from the end back to the start.
std::optional<std::pair<Vec2, Vec2>> watchHand(Player& player) {
    std::pair<Vec2, Vec2> way;
    std::optional<Seen> last = player.find(kHandHint);
    for (int frame = 0; frame < 64; ++frame) {
        player.session().frame();
        const std::optional<Seen> hand = player.find(kHandHint);
        if (!hand || !last) return std::nullopt;
        const std::pair leap(fingertip(*hand), fingertip(*last));
        if (distance(leap.first, leap.second) > distance(way.first, way.second)) way = leap;
        last = hand;
    }
    return way;
}

/// The thing nearest to the tapping hint, which a child takes to be the one that it points at,
/// if the hint is no farther from it than its own size.
std::optional<Seen> hinted(const Player& player, const std::string& thing) {
    const std::optional<Seen> hint = player.find(kTapHint);
    if (!hint) return std::nullopt;
    const Vec2 middle = hint->box.center();
    const auto away = [&](const Seen& candidate) {
        return distance(candidate.box.clamp(middle), middle);
    };
    const std::vector<Seen> candidates = player.look(thing);
    const auto nearest = std::ranges::min_element(candidates, {}, away);
    if (nearest == candidates.end() || away(*nearest) > std::max(hint->box.width, hint->box.height))
        return std::nullopt;
    return *nearest;
}

/// How much dirt showed and shows near the points, in the squares of inkMap() where it showed
/// before and nothing, such as the tool, lies over it now. Elsewhere the dirt may stir by itself.
struct Thinning {
    long was = 0;
    long is = 0;
    long squares = 0;

    Thinning(const std::vector<int>& before, const std::vector<int>& now,
             std::span<const Vec2> points) {
        for (std::size_t square = 0; square < std::min(before.size(), now.size()); ++square) {
            if (before[square] <= 0 || now[square] < 0) continue;
            const Vec2 middle = inkMapPoint(square);
            if (std::ranges::none_of(points, [&](Vec2 point) {
                    return distance(point, middle) <= kStrokesApart / 2;
                }))
                continue;
            was += before[square];
            is += now[square];
            ++squares;
        }
    }

    /// A child sees dirt thin once it shows less, on average where it showed, by the least change
    /// of a colour that a child sees.
    bool isSeen() const { return was - is >= InkFrame::kFaintest * squares; }
};

/// Watches the dirt under the first strokes of a pass, from before the first of them, and stops
/// the play if they leave it as it was: the game may count the step as done by itself, but the
/// dirt is to go where it is rubbed. A stroke whose working end gets to no dirt, as where the
/// finger would have to leave the window or the tool is kept from going higher, does not count.
class FirstStrokes {
public:
    FirstStrokes(const Player& player, std::string tool, std::string dirt)
        : tool_(std::move(tool)),
          dirt_(std::move(dirt)),
          before_(inkMap(player.session().shown(), dirt_)) {}

    /// After a stroke whose working end has come to this point.
    void stroke(const Player& player, Vec2 tip) {
        if (isDone_) return;
        tips_.push_back(tip);
        if (Thinning(before_, before_, std::span(&tip, 1)).was > 0) ++reaching_;
        last_ = inkMap(player.session().shown(), dirt_);
        if (reaching_ >= kStrokesToSee) judge(player);
    }

    /// After the chime, which may come before enough strokes have been made: what the last of
    /// them left is judged.
    void chimed(const Player& player) {
        if (!isDone_ && reaching_ > 0) judge(player);
    }

    bool isDone() const { return isDone_; }

private:
    void judge(const Player& player) {
        const Thinning thinning(before_, last_, tips_);
        if (thinning.squares < kSquaresToSee) return;
        isDone_ = true;
        if (thinning.isSeen()) return;
        throw Stuck(fmt::format(
            "stuck in {}: {} strokes of {} over {} cleared nothing of it that a child sees (under "
            "them it showed {} and shows {} in {} squares)",
            player.sceneName(), tips_.size(), tool_, dirt_, thinning.was, thinning.is,
            thinning.squares));
    }

    std::string tool_;
    std::string dirt_;
    std::vector<int> before_;
    std::vector<int> last_;
    std::vector<Vec2> tips_;
    long reaching_ = 0;
    bool isDone_ = false;
};

/// Whether a tool that was just picked up still goes with the finger. One that was let go, or
/// never taken, stays behind or goes home, and then rubbing clears nothing.
class InHand {
public:
    InHand(const Player& player, std::string tool)
        : tool_(std::move(tool)), pickedAt_(player.finger()) {
        if (const std::optional<Seen> taken = nearest(player)) {
            taken_ = taken->identity;
            takenAt_ = taken->box.center();
        }
    }

    /// Asked after a move. The first shows where the tool sits beside the finger; the one nearest
    /// to the finger counts, as some leave a copy of themselves to it.
    bool follows(const Player& player) {
        const std::optional<Seen> held = seen(player);
        if (!held) return false;
        const Vec2 offset = held->box.center() - player.finger();
        if (identity_) return distance(offset, grip_) <= kGripSlack;
        // A tool kept from going up or aside may lag the finger, but one in hand moves with it.
        if (held->identity == taken_ && distance(player.finger(), pickedAt_) > kGripSlack &&
            distance(held->box.center(), takenAt_) < kStill)
            return false;
        identity_ = held->identity;
        grip_ = offset;
        return true;
    }

    /// Asked after the first move, near where the tool was taken, where nothing holds it back.
    void learnHold(const Player& player) {
        if (const std::optional<Seen> held = seen(player))
            hold_ = held->box.center() - player.finger();
    }

    /// Whether the tool has stayed where it was while the finger went on since it was first asked:
    /// one that has gone home moves less than half as far as the finger, and its box may still
    /// change by more than kStill as it takes another look.
    bool staysBehind(const Player& player) {
        const std::optional<Seen> held = seen(player);
        if (!held) return true;
        if (!startedAt_) startedAt_ = {player.finger(), held->box.center()};
        const float fingerWent = distance(player.finger(), startedAt_->first);
        return fingerWent >= kStrokesApart &&
               distance(held->box.center(), startedAt_->second) < fingerWent / 2;
    }

    /// How far the tool shows from where the finger would have it, as when it is kept from going
    /// higher: its working end is as far from where it was led.
    Vec2 lag(const Player& player) const {
        const std::optional<Seen> held = seen(player);
        return hold_ && held ? held->box.center() - player.finger() - *hold_ : Vec2{};
    }

    /// The tool as it shows now.
    std::optional<Seen> seen(const Player& player) const {
        if (!identity_) return nearest(player);
        for (const Seen& thing : player.look(tool_)) {
            if (thing.identity == identity_) return thing;
        }
        return std::nullopt;
    }

private:
    std::optional<Seen> nearest(const Player& player) const {
        const Vec2 finger = player.finger();
        const std::vector<Seen> seen = player.look(tool_);
        const auto found = std::ranges::min_element(
            seen, {}, [&](const Seen& thing) { return distance(thing.box.clamp(finger), finger); });
        return found == seen.end() ? std::nullopt : std::optional(*found);
    }

    std::string tool_;
    Vec2 pickedAt_;
    std::uint64_t taken_ = 0;
    Vec2 takenAt_;
    std::uint64_t identity_ = 0;
    Vec2 grip_;
    std::optional<Vec2> hold_;
    std::optional<std::pair<Vec2, Vec2>> startedAt_;  ///< the finger and the tool
};

/// Whether a stain is still there. One that the tool in hand covers cannot be seen, so now and
/// then the tool is moved aside for a look.
bool isLeft(Player& player, const Seen& stain, const InHand& inHand, int move) {
    if (player.findAgain(stain)) return true;
    const std::optional<Seen> tool = inHand.seen(player);
    if (!tool || !tool->box.intersects(stain.box)) return false;
    if (move % kMovesBetweenGlances != 0) return true;
    const Vec2 back = player.finger();
    const float side = back.x < view().windowSize().width / 2 ? 1 : -1;
    const float aside = (tool->box.width + stain.box.width) / 2 + kStrokesApart;
    player.moveTo(back + Vec2{side * aside, 0});
    const bool seen = player.findAgain(stain).has_value();
    player.moveTo(back);
    return seen;
}

/// Strokes from point to point until the chime, and says whether it came. `goOn` is asked after
/// each stroke whether the strokes are still worth making, and `afterFirstMove` may look once the
/// finger has set off.
bool strokeOver(Player& player, const std::vector<Vec2>& points, Vec2 tip,
                const std::function<bool(long stroke)>& goOn = {},
                const std::function<void()>& afterFirstMove = {}) {
    for (const Vec2& point : points) {
        const std::size_t before = player.now();
        player.moveTo(player.aim(point, tip), &point == points.data() ? afterFirstMove : nullptr);
        if (player.heard(kChime, before)) return true;
        if (&point == &points[points.size() / 2]) player.halfDone();
        if (goOn && !goOn(&point - points.data())) return false;
    }
    return false;
}

}  // namespace

Step Step::whileSeeing(const std::string& pattern) const {
    return {name,
            [pattern, due = isDue](Player& player) { return player.sees(pattern) && due(player); },
            act};
}

Step Step::unlessSeeing(const std::string& pattern) const {
    return {name,
            [pattern, due = isDue](Player& player) { return !player.sees(pattern) && due(player); },
            act};
}

Walkthrough::Walkthrough(std::string_view scene, std::vector<Step> steps) {
    std::ranges::move(steps, std::back_inserter(walkthroughs()[std::string(scene)]));
}

const std::vector<Step>& stepsOf(const std::string& scene) {
    return walkthroughs()[scene];
}

Step holding(std::string name, std::string tool, std::function<void(Player&)> work) {
    const auto act = [tool, work = std::move(work)](Player& player) {
        if (pickUp(player, tool)) work(player);
    };
    return {std::move(name), seeing(std::move(tool)), act};
}

Step wiping(std::string name, std::string tool, const std::string& stains, Vec2 tip) {
    const auto act = [tool, stains, tip](Player& player) {
        if (!pickUp(player, tool)) return;
        InHand inHand(player, tool);
        const std::vector<Seen> all = player.look(stains);
        for (const Seen& stain : all) {
            for (int move = 0; move < kMovesPerStain && isLeft(player, stain, inHand, move);
                 ++move) {
                player.wiggle(player.aim(stain.center(), tip));
                if (move % kMovesBetweenGlances == 0 && !inHand.follows(player)) return;
                if (move == 30 && &stain == &all[all.size() / 2]) player.halfDone();
            }
        }
    };
    return Step{std::move(name), seeing(std::move(tool)), act}.whileSeeing(stains);
}

// Picking the tool up may lay the dirt into a mask, which shows it a little otherwise, so what
// showed is taken once the tool is in hand.
Step scrubbing(std::string name, std::string tool, std::string dirt, Vec2 tip) {
    const auto act = [tool, dirt = std::move(dirt), tip](Player& player) {
        if (!pickUp(player, tool)) return;
        InHand inHand(player, tool);
        const std::vector<Vec2> points =
            inkedSquares(player.session().shown(), dirt, kStrokesApart);
        FirstStrokes firstStrokes(player, tool, dirt);
        const bool chimed = strokeOver(
            player, points, tip,
            [&](long stroke) {
                if (stroke % kStrokesBetweenGlances != 0 && stroke > kStrokesGlancedAt) return true;
                if (!inHand.follows(player)) return false;
                // The grip's slack lets a tool that went home pass for a few strokes, but the
                // first strokes are judged by then.
                if (!firstStrokes.isDone() && inHand.staysBehind(player)) return false;
                const Vec2 point = points[static_cast<std::size_t>(stroke)];
                firstStrokes.stroke(
                    player, player.finger() + point - player.aim(point, tip) + inHand.lag(player));
                return true;
            },
            [&] { inHand.learnHold(player); });
        if (chimed) firstStrokes.chimed(player);
    };
    return {std::move(name), seeing(std::move(tool)), act};
}

Step spreading(std::string name, std::string tool, std::string surface, Vec2 tip) {
    const auto act = [tool, surface = std::move(surface), tip](Player& player) {
        if (pickUp(player, tool))
            strokeOver(player, inkedSquares(player.session().shown(), surface, kStrokesApart), tip);
    };
    return {std::move(name), seeing(std::move(tool)), act};
}

Step spreadingOver(std::string name, std::string tool, const Rect& area, Vec2 tip) {
    const auto act = [tool, area, tip](Player& player) {
        if (!pickUp(player, tool)) return;
        const Size window = view().windowSize();
        const Vec2 shift =
            Vec2{window.width - kDesignSize.width, window.height - kDesignSize.height} / 2;
        std::vector<Vec2> points;
        bool leftward = false;
        for (float y = area.top() - kStrokesApart / 2; y > area.y; y -= kStrokesApart) {
            const auto row = points.size();
            for (float x = area.x + kStrokesApart / 2; x < area.right(); x += kStrokesApart)
                points.push_back(shift + Vec2{x, y});
            if (std::exchange(leftward, !leftward))
                std::reverse(points.begin() + static_cast<std::ptrdiff_t>(row), points.end());
        }
        strokeOver(player, points, tip);
    };
    return {std::move(name), seeing(std::move(tool)), act};
}

Step carrying(std::string name, std::string things, std::string target, Vec2 tip) {
    const auto isDue = [things](Player& player) { return !lying(player, things).empty(); };
    const auto act = [things = std::move(things), target = std::move(target), tip](Player& player) {
        const std::vector<Seen> all = lying(player, things);
        const std::size_t start = player.now();
        for (const Seen& thing : all) {
            if (&thing >= &all[all.size() / 2] && player.heard(kChime, start)) player.halfDone();
            carry(player, thing, substitute(thing.picture, things, target), tip);
        }
    };
    return {std::move(name), isDue, act};
}

Step followingHand(std::string name) {
    const auto act = [](Player& player) {
        const auto way = watchHand(player);
        if (!way) return;
        player.press(way->first);
        player.moveTo(lerp(way->first, way->second, 0.5f));
        player.halfDone();
        player.moveTo(way->second);
        player.wiggle(way->second);
    };
    return {std::move(name), seeing(kHandHint), act};
}

Step tappingHinted(std::string name, std::string thing) {
    const auto isDue = [thing](Player& player) { return hinted(player, thing).has_value(); };
    return {std::move(name), isDue, [thing = std::move(thing)](Player& player) {
                if (const std::optional<Seen> seen = hinted(player, thing))
                    player.tap(seen->center());
            }};
}

Step tapping(std::string name, std::string thing) {
    const auto act = [thing](Player& player) {
        if (const std::optional<Seen> seen = player.find(thing)) player.tap(seen->center());
    };
    return {std::move(name), seeing(std::move(thing)), act};
}

Step choosing(std::string name, std::string thumbnail) {
    const std::string list = thumbnail.substr(0, thumbnail.rfind('_')) + R"(_\d+)";
    const auto act = [thumbnail = std::move(thumbnail)](Player& player) {
        if (player.tryToChoose(thumbnail)) player.wait(1);
    };
    return Step{std::move(name), seeing(list), act}
        .whileSeeing("Side_Panel")
        .unlessSeeing("NextBtn");
}

Step choosingInEveryCategory(std::string name, const std::string& icons, std::string thumbnails,
                             int item) {
    const auto act = [icons, thumbnails = std::move(thumbnails), item](Player& player) {
        for (int category = 1; category <= 4; ++category) {
            if (!player.openCategory(fmt::format("{}_{}", icons, category))) return;
            if (!player.tryToChoose(fmt::format("{}_{}_{}", thumbnails, category, item))) return;
            player.wait(1.1);
            if (category == 2) player.halfDone();
        }
    };
    return Step{std::move(name), seeing(icons + "_.*"), act}.unlessSeeing("NextBtn");
}

Step pressingNext() {
    return tapping("next", "NextBtn");
}

}  // namespace quorvamel::playtest
