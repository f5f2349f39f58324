// The screen pictures draw nothing that the screen leaves empty: a place on a
// picture is clear unless the screen shows something there. The stock's and the
// pouch's panel for the uses left comes with the uses only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/png.hpp"

namespace fs = std::filesystem;
using nubra::engine::Image;

namespace {

std::optional<Image> built(const std::string& picture) {
    const char* env = std::getenv("NUBRA_RES");
    if (!env) return std::nullopt;
    return nubra::engine::png_load((fs::path(env) / "res/screen" / (picture + ".png")).string());
}

// The pixels of frame `frame` (180 x 128 frames side by side) inside the
// rectangle that carry ink.
int inked(const Image& sheet, int frame, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) n += sheet.at(frame * 180 + i, j).a != 0;
    return n;
}

TEST(ScreenArt, PlacesTheScreenLeavesEmptyAreClear) {
    if (!built("hub_quest")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    struct Case {
        const char* picture;
        int frame;
        int x, y, w, h;
        const char* place;
    };
    const Case cases[] = {
        // The board shows the kind, the rank, the target and the place in the list.
        {"hub_quest", 0, 88, 58, 80, 22, "between the rank and the target"},
        // The carton shows the egg and its species' name.
        {"gear_carton", 0, 10, 24, 160, 16, "between the heading and the egg"},
        // A stack with no uses to show.
        {"select_item", 0, 12, 70, 156, 26, "the uses' place of the stock"},
        {"select_pouch", 0, 12, 70, 156, 26, "the uses' place of the pouch"},
    };
    for (const Case& c : cases) {
        const std::optional<Image> img = built(c.picture);
        ASSERT_TRUE(img) << c.picture;
        EXPECT_EQ(inked(*img, c.frame, c.x, c.y, c.w, c.h), 0) << c.picture << ": something drawn " << c.place;
    }
}

TEST(ScreenArt, TheUsesPanelComesWithTheUses) {
    for (const char* picture : {"select_item", "select_pouch"}) {
        const std::optional<Image> img = built(picture);
        if (!img) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
        ASSERT_EQ(img->w, 2 * 180) << picture << ": a frame without the uses and one with them";
        EXPECT_GT(inked(*img, 1, 14, 72, 152, 22), 152 * 22 * 9 / 10) << picture << ": the panel fills its place";
        // Apart from the panel the two frames are one picture.
        int differ = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 180; ++x)
                if (!(x >= 14 && x < 166 && y >= 72 && y < 94)) differ += !(img->at(x, y) == img->at(180 + x, y));
        EXPECT_EQ(differ, 0) << picture;
    }
}

}  // namespace
