#include "screens/menus_fixture.h"

namespace quorvamel::playtest {
namespace {

// Nothing that the menus draw is pure black, and that is what an empty frame shows.
int barePixels(const Image& image) {
    int bare = 0;
    for (std::size_t at = 0; at < image.bytes.size(); at += 4) {
        bare += image.bytes[at] + image.bytes[at + 1] + image.bytes[at + 2] == 0;
    }
    return bare;
}

TEST(Menus, FillEveryWindowShape) {
    for (const Size size : {Size{1024, 768}, {1280, 720}, {1200, 540}, {1260, 540}}) {
        Session session({.size = size, .pixels = true});
        const auto expectFilled = [&](SceneId id) {
            goTo(id);
            session.frame();
            const Image image = session.look();
            ASSERT_FALSE(image.bytes.empty());
            EXPECT_EQ(barePixels(image), 0) << session.scene().name << " at " << size.width;
        };
        expectFilled(SceneId::FirstLoading);
        expectFilled(SceneId::Loading);
        expectFilled(SceneId::Map);  // the street's start
        expectFilled(SceneId::Title);
        expectFilled(SceneId::Map);  // its end, since that is where the title leads
    }
}

}  // namespace
}  // namespace quorvamel::playtest
