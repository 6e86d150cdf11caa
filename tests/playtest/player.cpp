#include "playtest/player.h"

#include "playtest/ink_renderer.h"
#include "playtest/walkthrough.h"

#include <map>

namespace quorvamel::playtest {
namespace {

constexpr float kPace = 16;       // units a frame
constexpr float kNudge = 8;       // units that a held thing is seen to follow the finger
constexpr double kPatience = 90;  // seconds without a new step, a chime or a new sight
constexpr double kLongestPlay = 3600;
constexpr std::string_view kTapSound = "Tap Button.mp3";

constexpr std::string_view kLoadingLesson = "LoadingScreen";
constexpr double kLoadingShows = 3;  // seconds in which the loading screen's bar begins to fill
const std::string kLoadingPicture = "lodingscreen";
const std::string kLoadingBar = "Loading_Progress_2";
/// What fills the window behind each menu: the first loading screen, the title, the map and the
/// loading screen between levels.
const std::string kMenuPictures = R"(ZUB_LS_BG|MainScreenBg|LevelScreenBg_\d+|)" + kLoadingPicture;

int lastNumber(const std::string& picture) {
    return std::stoi(picture.substr(picture.rfind('_') + 1));
}

/// How far an edge of a thing's box went along one axis of a window `end` long. One that is cut
/// by the window's edge shows less of itself as it goes on out, so its edge within the window
/// tells; otherwise its middle does.
float wentAlong(float wasLow, float wasHigh, float low, float high, float end) {
    const bool lowCut = std::min(wasLow, low) <= InkFrame::kUnitsPerCell;
    const bool highCut = std::max(wasHigh, high) >= end - InkFrame::kUnitsPerCell;
    if (lowCut == highCut) return (low + high - wasLow - wasHigh) / 2;
    return lowCut ? high - wasHigh : low - wasLow;
}

Vec2 went(const Rect& was, const Rect& is) {
    const Size window = view().windowSize();
    return {wentAlong(was.x, was.right(), is.x, is.right(), window.width),
            wentAlong(was.y, was.top(), is.y, is.top(), window.height)};
}

}  // namespace

void Player::reachLevel(int level) {
    wantedLevel = level;
    playUntil([this] { return seesLevel(); });
}

// The loading screen's lesson has nothing to do, but its coming tells that the screen is due: one
// that does not show stops the play, rather than let it play on into the next level.
void Player::finishLevel() {
    std::optional<double> loadingSince;
    playUntil([&] {
        if (seesLoadingScreen()) return true;
        if (sceneName() != kLoadingLesson) {
            loadingSince.reset();
            return false;
        }
        if (!loadingSince) loadingSince = session_.time();
        if (session_.time() - *loadingSince > kLoadingShows)
            throw Stuck(
                fmt::format("the loading screen does not show at {:.0f} s; the last step "
                            "was {}",
                            session_.time(), step_));
        return false;
    });
    playUntil([this] { return seesLevel(); });
}

bool Player::seesLoadingScreen() const {
    return sees(kLoadingPicture) && sees(kLoadingBar);
}

bool Player::seesLevel() const {
    return !look(".*").empty() && !sees(kMenuPictures);
}

void Player::playUntilStep(const std::string& name) {
    playUntil([&] {
        const Step* step = dueStep();
        return step && step->name == name;
    });
}

void Player::playUntil(const std::function<bool()>& goal) {
    const double start = session_.time();
    double lastNews = start;
    double visit = sceneStart();
    std::set<const Step*> taken;
    // Muted, a sight not seen before is the news that a chime would bring.
    std::set<std::multiset<std::string>> sights;
    while (!goal()) {
        // A scene that starts afresh brings back its first steps and sights, which are news again.
        if (const double scene = sceneStart(); scene != std::exchange(visit, scene)) {
            taken.clear();
            sights.clear();
        }
        const std::size_t before = now();
        const Step* step = dueStep();
        step ? take(*step) : wait(0.1);
        if (taken.insert(step).second || heard(kChime, before) ||
            sights.insert(shownOutsideLists()).second)
            lastNews = session_.time();
        if (session_.time() - lastNews > kPatience || session_.time() - start > kLongestPlay) {
            throw Stuck(fmt::format("stuck in {} at {:.0f} s; the last step was {}", sceneName(),
                                    session_.time(), step_));
        }
    }
}

const Step* Player::dueStep() {
    for (const std::string& scene : {std::string(kEveryScene), sceneName()}) {
        for (const Step& step : stepsOf(scene)) {
            if (step.isDue(*this)) return &step;
        }
    }
    return nullptr;
}

void Player::take(const Step& step) {
    const std::string name = fmt::format("{}-{}", sceneName(), step.name);
    if (std::exchange(step_, name) != name) ++stepNumber_;
    // What calls for the step is often still sliding in.
    wait(0.5);
    if (dueStep() != &step) return;
    photograph("1-before");
    lastStepTaken_ = session_.time();
    step.act(*this);
    letGo();
    wait(0.3);
    if (dueStep() != &step) photograph("3-after");
}

void Player::photograph(std::string_view moment) {
    if (habits_.shots.empty()) return;
    const std::string file = fmt::format("{:03}-{}-{}.png", stepNumber_, step_, moment);
    std::filesystem::create_directories(habits_.shots);
    if (photographed_.insert(file).second) session_.shot(habits_.shots / file);
}

std::vector<Seen> Player::look(const std::string& pattern) const {
    std::vector<Seen> seen = playtest::look(session_.shown(), pattern);
    if (habits_.reverseOrder) std::ranges::reverse(seen);
    return seen;
}

std::optional<Seen> Player::find(const std::string& pattern) const {
    const std::vector<Seen> seen = look(pattern);
    return seen.empty() ? std::nullopt : std::optional(seen.front());
}

std::optional<Seen> Player::findAgain(const Seen& seen) const {
    for (const Seen& candidate : look(seen.picture)) {
        if (candidate.identity == seen.identity) return candidate;
    }
    return std::nullopt;
}

std::size_t Player::now() const {
    return session_.heard().size();
}

bool Player::heard(std::string_view sound, std::size_t since) const {
    const auto& heard = session_.heard();
    return std::any_of(heard.begin() + static_cast<std::ptrdiff_t>(since), heard.end(),
                       [&](const TraceLine& line) { return line.what == sound; });
}

double Player::sceneStart() const {
    const auto& trace = session_.trace();
    const auto scene = std::ranges::find(trace.rbegin(), trace.rend(), "scene", &TraceLine::kind);
    return scene == trace.rend() ? 0 : scene->time;
}

double Player::idleFor() const {
    const auto& heard = session_.heard();
    const double lastHeard = heard.empty() ? 0 : heard.back().time;
    return session_.time() - std::max({lastStepTaken_, sceneStart(), lastHeard});
}

bool Player::heardInThisScene(std::string_view sound) const {
    const double start = sceneStart();
    const auto& heard = session_.heard();
    const auto since =
        std::ranges::find_if(heard, [&](const TraceLine& line) { return line.time >= start; });
    return heard.end() != std::find_if(since, heard.end(),
                                       [&](const TraceLine& line) { return line.what == sound; });
}

std::optional<Seen> Player::settled(const Seen& seen) {
    std::optional<Seen> last = findAgain(seen);
    for (int glance = 0; last && glance < 30; ++glance) {
        wait(0.1);
        std::optional<Seen> current = findAgain(seen);
        if (current && distance(current->box.center(), last->box.center()) < 4) return current;
        last = current;
    }
    return std::nullopt;
}

Vec2 Player::insideWindow(Vec2 point) const {
    const Size window = view().windowSize();
    return Rect{1, 1, window.width - 2, window.height - 2}.clamp(point);
}

void Player::press(Vec2 point) {
    finger_ = insideWindow(point);
    session_.press(finger_);
}

void Player::moveTo(Vec2 point, const std::function<void()>& afterFirst) {
    const Vec2 from = finger_;
    const Vec2 to = insideWindow(point);
    const int moves = static_cast<int>(std::ceil(distance(from, to) / kPace));
    for (int move = 1; move <= moves; ++move) {
        finger_ = lerp(from, to, static_cast<float>(move) / static_cast<float>(moves));
        session_.move(finger_);
        if (move == 1 && afterFirst) afterFirst();
    }
}

void Player::wiggle(Vec2 point) {
    wiggledRight_ = !wiggledRight_;
    moveTo(insideWindow(point) + Vec2{wiggledRight_ ? 5.f : -5.f, 0});
}

// A banner squeezes the picture, and the tool with it.
Vec2 Player::aim(Vec2 point, Vec2 tip) const {
    return point - session_.scene().children().front()->toWorld().step(tip);
}

void Player::letGo() {
    session_.release();
}

void Player::tap(Vec2 point) {
    press(point);
    letGo();
}

bool Player::pickUp(const Seen& thing) {
    const std::optional<Seen> still = settled(thing);
    if (!still) return false;
    const std::size_t before = now();
    press(still->center());
    if (!heard(kTapSound, before) && !followsFinger(*still)) {
        letGo();
        return false;
    }
    // A thing may come back as a new sprite of the same look, so the player remembers what it let
    // go of by its look, in this visit of the scene.
    if (!habits_.letsGoOnce || !letGoOf_.emplace(sceneStart(), thing.picture).second) return true;
    moveTo(finger_ + Vec2{-12, 20});
    letGo();
    wait(0.7);
    return pickUp(thing);
}

// With the sound off, only the sight tells that the thing has been taken. It may take another
// look as it is taken, or leave a copy of itself to the finger, so whatever lies under the
// finger may be the thing.
bool Player::followsFinger(const Seen& thing) {
    const auto underFinger = [&] {
        std::map<std::uint64_t, Rect> found;
        for (const Seen& seen : look(".*")) {
            if (seen.identity == thing.identity || seen.box.contains(finger_))
                found[seen.identity] = seen.box;
        }
        return found;
    };
    // The first move brings a taken thing to its grip; the second shows whether it follows, up
    // or aside, as some are kept from going down and others slide one way only.
    const Vec2 nudge{kNudge, -kNudge};
    moveTo(finger_ + nudge);
    const std::map<std::uint64_t, Rect> before = underFinger();
    moveTo(finger_ + nudge);
    for (const Seen& after : look(".*")) {
        const auto was = before.find(after.identity);
        if (was == before.end()) continue;
        const Vec2 moved = went(was->second, after.box);
        if (moved.x >= kNudge / 2 || -moved.y >= kNudge / 2) return true;
    }
    return false;
}

void Player::choose(const std::string& thumbnail) {
    if (tryToChoose(thumbnail)) return;
    throw Stuck(fmt::format("stuck in {}: {} cannot be chosen", sceneName(), thumbnail));
}

bool Player::tryToChoose(const std::string& thumbnail) {
    const std::string scene = sceneName();
    for (int attempt = 0; attempt < 60 && sceneName() == scene; ++attempt) {
        wait(0.2);
        const std::vector<Seen> alike = look(thumbnail);
        const auto seen = std::ranges::find(alike, true, &Seen::inList);
        if (seen == alike.end() || seen->box.height < 0.6f * tallestInList(thumbnail)) {
            scrollTowards(thumbnail);
        } else if (const std::optional<Seen> still = settled(*seen)) {
            const std::size_t before = now();
            const std::multiset<std::string> shown = shownOutsideLists();
            tap(still->center());
            if (heard(kTapSound, before)) return true;
            // With the sound off, only what the choice puts on show tells that it was taken.
            wait(0.3);
            if (sceneName() != scene || shownOutsideLists() != shown) return true;
        }
    }
    return false;
}

// The thumbnails of a list are all of a height, so one that shows less is cut by the list's edge.
float Player::tallestInList(const std::string& thumbnail) const {
    float tallest = 0;
    for (const Seen& seen : look(thumbnail.substr(0, thumbnail.rfind('_')) + R"(_\d+)")) {
        if (seen.inList) tallest = std::max(tallest, seen.box.height);
    }
    return tallest;
}

// Hints come and go by themselves, so they tell nothing of a choice.
std::multiset<std::string> Player::shownOutsideLists() const {
    std::multiset<std::string> shown;
    for (const Seen& seen : look(".*")) {
        if (!seen.inList && !matches(seen.picture, kTapHint + "|" + kHandHint))
            shown.insert(seen.picture);
    }
    return shown;
}

bool Player::openCategory(const std::string& icon) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::optional<Seen> plain = find(icon);
        if (!plain) break;
        tap(plain->center());
        wait(2.1);
    }
    return sees(icon + "_1");
}

void Player::scrollTowards(const std::string& thumbnail) {
    std::vector<Seen> shown = look(thumbnail.substr(0, thumbnail.rfind('_')) + R"(_\d+)");
    // What has been applied may look just like its thumbnail.
    std::erase_if(shown, [](const Seen& seen) { return !seen.inList; });
    if (shown.empty()) return;
    const Seen& middle = shown[shown.size() / 2];
    press(middle.center());
    moveTo(finger_ + Vec2{0, lastNumber(thumbnail) > lastNumber(middle.picture) ? 140.f : -140.f});
    wait(0.2);
    letGo();
}

}  // namespace quorvamel::playtest
