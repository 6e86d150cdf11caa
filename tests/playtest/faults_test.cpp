#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/globals.h"
#include "playtest/ink_renderer.h"
#include "playtest/player.h"
#include "playtest/sight.h"

// Faults that a child meets, each put in on the way from the engine to the renderer or the mixer:
// the player and the tests are to notice every one of them.
namespace quorvamel::playtest {
namespace {

/// What a fault changes on the way to the renderer or the mixer.
struct Fault {
    std::function<void(std::vector<Quad>&)> frame;  ///< in each frame's quads
    /// In the quads drawn into a texture, such as a mask.
    std::function<void(const Texture& target, std::vector<Quad>&)> into;
    /// Told of each texture made to be drawn into.
    std::function<void(const Texture& target)> made;
    std::function<std::string(const std::string&)> text;
    std::function<Size(Size)> frameSize;  ///< that the renderer reports
    std::function<std::unique_ptr<Mixer>(std::unique_ptr<Mixer>)> mixer;
};

/// Passes everything on to another renderer, as the fault changes it.
class FaultyRenderer : public Renderer {
public:
    FaultyRenderer(std::unique_ptr<Renderer> inner, Fault fault)
        : inner_(std::move(inner)), fault_(std::move(fault)) {}

    Size frameSize() const override {
        return fault_.frameSize ? fault_.frameSize(inner_->frameSize()) : inner_->frameSize();
    }
    std::unique_ptr<Texture> loadPicture(const std::filesystem::path& file, Size size) override {
        return inner_->loadPicture(file, size);
    }
    std::unique_ptr<Texture> renderText(const std::filesystem::path& font, const std::string& text,
                                        const TextStyle& style) override {
        return inner_->renderText(font, fault_.text ? fault_.text(text) : text, style);
    }
    std::unique_ptr<Texture> createTarget(Size size) override {
        std::unique_ptr<Texture> target = inner_->createTarget(size);
        if (target && fault_.made) fault_.made(*target);
        return target;
    }
    void drawInto(Texture& target, std::span<const Quad> quads) override {
        if (!fault_.into) return inner_->drawInto(target, quads);
        std::vector<Quad> changed(quads.begin(), quads.end());
        fault_.into(target, changed);
        inner_->drawInto(target, changed);
    }
    void drawFrame(Size area, std::span<const Quad> quads) override {
        quads_.assign(quads.begin(), quads.end());
        if (fault_.frame) fault_.frame(quads_);
        inner_->drawFrame(area, quads_);
    }
    Image readFrame() override { return inner_->readFrame(); }
    void keepTargets() override { inner_->keepTargets(); }
    void present() override { inner_->present(); }

private:
    std::unique_ptr<Renderer> inner_;
    Fault fault_;
    std::vector<Quad> quads_;
};

bool shows(const Quad& quad, const std::string& picture) {
    const auto* texture = dynamic_cast<const InkTexture*>(quad.texture);
    return texture && *texture->at({0.5f, 0.5f}).picture == picture;
}

/// Whether a quad draws a picture of its own, not a mask, whose name matches.
bool draws(const Quad& quad, const std::string& pattern) {
    const auto* texture = dynamic_cast<const InkTexture*>(quad.texture);
    return texture && !texture->pictureName().empty() && matches(texture->pictureName(), pattern);
}

/// The picture drawn beside where the game put it, 80 units from where it takes a touch.
Fault drawnAway(std::string picture) {
    return {.frame = [=](std::vector<Quad>& quads) {
        for (Quad& quad : quads) {
            if (!shows(quad, picture)) continue;
            float left = quad.corners[0].position.x;
            float right = left;
            for (const Vertex& corner : quad.corners) {
                left = std::min(left, corner.position.x);
                right = std::max(right, corner.position.x);
            }
            const float across = right - left + 80;
            const float away = left > across ? -across : across;
            for (Vertex& corner : quad.corners) corner.position.x += away;
        }
    }};
}

Fault drawnAtOpacity(std::string picture, int opacity) {
    return {.frame = [=](std::vector<Quad>& quads) {
        for (Quad& quad : quads) {
            if (shows(quad, picture)) quad.opacity = opacity;
        }
    }};
}

/// What shows between clear and opaque stands still at one opacity, as a slot that does not blink.
Fault steadyWhereFaint(std::string pictures) {
    return {.frame = [=](std::vector<Quad>& quads) {
        for (Quad& quad : quads) {
            const auto* texture = dynamic_cast<const InkTexture*>(quad.texture);
            if (texture && quad.opacity > 0 && quad.opacity < 255 &&
                matches(texture->pictureName(), pictures))
                quad.opacity = 175;
        }
    }};
}

Fault leftOut(std::string picture) {
    return {.frame = [=](std::vector<Quad>& quads) {
        std::erase_if(quads, [&](const Quad& quad) { return shows(quad, picture); });
    }};
}

/// The stamps that rub a mask out reach none that holds a copy of the dirt, which shows as it was
/// until the game takes it away.
Fault stampsReachNo(std::string dirt) {
    auto masks = std::make_shared<std::set<const Texture*>>();
    return {.into =
                [=](const Texture& target, std::vector<Quad>& quads) {
                    if (std::ranges::any_of(quads, [&](const Quad& quad) {
                            return quad.blend != Blend::Erase && draws(quad, dirt);
                        }))
                        masks->insert(&target);
                    if (masks->contains(&target))
                        std::erase_if(quads,
                                      [](const Quad& quad) { return quad.blend == Blend::Erase; });
                },
            .made = [=](const Texture& target) { masks->erase(&target); }};
}

/// The dirt drawn as opaque as it first was for as long as it is drawn at all, as if rubbing did
/// not fade it.
Fault fadesUnseen(std::string dirt) {
    auto first = std::make_shared<std::map<const void*, int>>();
    return {.frame = [=](std::vector<Quad>& quads) {
        std::map<const void*, int> drawn;
        for (Quad& quad : quads) {
            if (!draws(quad, dirt)) continue;
            const auto was = first->find(quad.node);
            quad.opacity = drawn[quad.node] = was == first->end() ? quad.opacity : was->second;
        }
        *first = std::move(drawn);
    }};
}

/// Numbers drawn as the text that they had first.
Fault numbersDrawnAsZero() {
    return {.text = [](const std::string& text) {
        return !text.empty() && std::ranges::all_of(text, ::isdigit) ? "0" : text;
    }};
}

/// A frame of twice the window's pixels each way, as on a dense screen whose window reports the
/// finger in points: where the finger is must be mapped to the frame.
Fault twiceThePixels() {
    return {.frameSize = [](Size size) { return Size{size.width * 2, size.height * 2}; }};
}

/// Hands the effects' volume on to the mixer changed.
class EffectsVolumeMixer : public Mixer {
public:
    EffectsVolumeMixer(std::unique_ptr<Mixer> inner, float share)
        : inner_(std::move(inner)), share_(share) {}

    bool playMusic(const std::filesystem::path& file) override { return inner_->playMusic(file); }
    bool playEffect(int channel, const std::filesystem::path& file, bool loop) override {
        return inner_->playEffect(channel, file, loop);
    }
    bool isPlaying(int channel) const override { return inner_->isPlaying(channel); }
    void stop(int channel) override { inner_->stop(channel); }
    void stopMusic() override { inner_->stopMusic(); }
    void setPaused(bool paused) override { inner_->setPaused(paused); }
    void setVolumes(float music, float effects) override {
        inner_->setVolumes(music, effects * share_);
    }

private:
    std::unique_ptr<Mixer> inner_;
    float share_;
};

/// The effects played at this share of the volume that the game sets: at 0 or at one too small
/// for the mixer's steps, they are silent.
Fault effectsAt(float share) {
    return {.mixer = [=](std::unique_ptr<Mixer> inner) -> std::unique_ptr<Mixer> {
        return std::make_unique<EffectsVolumeMixer>(std::move(inner), share);
    }};
}

/// What the fault is to stop: it throws Stuck if it cannot be done.
using Play = std::function<void(Session&, Player&)>;

void toTheFirstLevel(Session&, Player& player) {
    player.reachLevel(1);
}

void throughTheSlide(Session& session, Player& player) {
    session.goToLevel(2);
    player.finishLevel();
}

Play finishing(int level) {
    return [level](Session& session, Player& player) {
        session.goToLevel(level);
        player.finishLevel();
    };
}

void hearTheTitle(Session& session, Player& player) {
    player.reachLevel(1);
    if (std::ranges::count(session.heard(), "sound", &TraceLine::kind) == 0)
        throw Stuck("no sound was heard");
}

void readTheCoins(Session& session, Player& player) {
    setCoins(44);
    session.goToLevel(8);
    session.wait(3);
    const std::optional<std::string> coins = player.readOn("MainCoinPanel");
    if (coins != "44") throw Stuck("the counter reads " + coins.value_or("nothing"));
}

struct Case {
    const char* name;
    Fault fault;
    Play play;
};

void PrintTo(const Case& fault, std::ostream* out) {
    *out << fault.name;
}

class Faults : public testing::TestWithParam<Case> {};

TEST_P(Faults, AreNoticed) {
    Session session({.wrapRenderer =
                         [](std::unique_ptr<Renderer> renderer) {
                             return std::make_unique<FaultyRenderer>(std::move(renderer),
                                                                     GetParam().fault);
                         },
                     .wrapMixer = GetParam().fault.mixer});
    Player player(session);
    EXPECT_THROW(GetParam().play(session, player), Stuck) << "the fault went unnoticed";
}

// Or the play could not tell the fault from anything else.
TEST_P(Faults, LeaveThePlayGoingWithoutThem) {
    Session session;
    Player player(session);
    EXPECT_NO_THROW(GetParam().play(session, player));
}

INSTANTIATE_TEST_SUITE_P(
    OnTheWayToTheRenderer, Faults,
    testing::Values(
        Case{"ThePlayButtonDrawnAway", drawnAway("MS_Play"), toTheFirstLevel},
        Case{"TheRollerDrawnAway", drawnAway("V1_Tool_DirtRoller"), throughTheSlide},
        Case{"NextDrawnAway", drawnAway("NextBtn"), throughTheSlide},
        Case{"ThePlayButtonAlmostClear", drawnAtOpacity("MS_Play", 6), toTheFirstLevel},
        Case{"NextAlmostClear", drawnAtOpacity("NextBtn", 6), throughTheSlide},
        Case{"ThePlayButtonLeftOut", leftOut("MS_Play"), toTheFirstLevel},
        Case{"TheCoinsDrawnAsZero", numbersDrawnAsZero(), readTheCoins},
        Case{"TheBedroomFloorFadingUnseen", fadesUnseen("V4_floorDirt"), finishing(5)},
        Case{"NoStampUnderTheToyRoomsBigBrush", stampsReachNo("V5_FloorDirt"), finishing(6)},
        Case{"NoStampUnderTheTubsBrush", stampsReachNo(R"(V7_TubeBrushDirt_\d)"), finishing(7)},
        Case{"TheLoadingScreenLeftOut", leftOut("lodingscreen"), throughTheSlide},
        Case{"TheLoadingBarLeftOut", leftOut("Loading_Progress_2"), throughTheSlide},
        Case{"ThePoolsSlotsNotBlinking", steadyWhereFaint(R"(V3_Pop_Tile_\d(_1)?)"), finishing(9)},
        Case{"TheFingerNotMappedToTheFrame", twiceThePixels(), toTheFirstLevel},
        Case{"TheEffectsAtNoVolume", effectsAt(0), hearTheTitle},
        Case{"TheEffectsTooFaintForTheMixer", effectsAt(0.004f), hearTheTitle}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvamel::playtest
