/*
 * Times one scene with and without a load of extras, and prints the median time of each and their
 * ratio. reportFrameCost puts the mask and the sprites on a single layer over the background and
 * switches that layer between rounds, so that millisecondsPerFrame, which draws whatever scene is
 * current, needs no word of which of the two it measures.
 */
#include "playtest/frame_cost.h"

#include <chrono>
#include <ostream>

#include "app/screen.h"

namespace quorvamel::playtest {
namespace {

constexpr int kSprites = 100;
constexpr int kRounds = 31;
constexpr int kFramesPerRound = 20;

void addMask(Node& layer, Vec2 center) {
    Sprite& dirt = layer.addSprite("V11_TreeCutViewBg.png", {.at = center});
    // The sprite is needed only for the capture: what stays on the layer to be drawn is the
    // texture.
    layer.emplace<RenderTexture>({}, Rect::of(layer.size)).capture(dirt);
    dirt.remove();
}

void addSprites(Node& layer) {
    for (int i = 0; i < kSprites; ++i) {
        const Vec2 place{static_cast<float>(randomInt(50, 1086)),
                         static_cast<float>(randomInt(50, 590))};
        // The remainder plus 1 runs from 1 to 10, so the 100 sprites share ten pictures.
        layer.addSprite(fmt::format("V3_Thumb_Toys_{}.png", i % 10 + 1),
                        {.at = onVisibleArea(place)});
    }
}

double millisecondsPerFrame() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerRound; ++i) {
        current().draw();
        renderer().present();
    }
    renderer().readFrame();  // waits until all is drawn
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    return taken.count() / kFramesPerRound;
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    // With 31 times, index 15 is the middle one. The list must not be empty.
    return times[times.size() / 2];
}

}  // namespace

bool reportFrameCost(SessionOptions options, std::ostream& out) {
    options.pixels = true;
    Session session(std::move(options));
    session.show(std::make_unique<Scene>("FrameCost"));
    const Vec2 center = onVisibleArea(kDesignCenter);
    session.scene().addSprite("V1_Spring_BG.png", {.at = center});
    Layer& extras = session.scene().addLayer();
    addMask(extras, center);
    addSprites(extras);

    // In turns, so that both meet the same load on the machine.
    std::vector<double> bare;
    std::vector<double> busy;
    // Every second round is of the same kind, so 62 rounds give each list its 31 times.
    for (int round = 0; round < 2 * kRounds; ++round) {
        extras.visible = !extras.visible;
        (extras.visible ? busy : bare).push_back(millisecondsPerFrame());
    }
    out << fmt::format(
        "a background: {:.2f} ms\nwith a full-screen mask and {} sprites: {:.2f} ms, {:.1f} times "
        "as much\n",
        median(bare), kSprites, median(busy), median(busy) / median(bare));
    return session.missingAssets().empty();
}

}  // namespace quorvamel::playtest
