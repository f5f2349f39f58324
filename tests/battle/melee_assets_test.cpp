// The pictures of the battle menu's tourneys and melee and of the outings' side
// screens, as the asset tool made them: each of the size its screen cuts it into,
// the bars filling frame by frame, and every weather and quest kind a picture of
// its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/png.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;

fs::path screens() {
    const char* r = std::getenv("NUBRA_RES");
    return r ? fs::path(r) / "res" / "screen" : fs::path();
}

// The pixels of frame `f` (`w` wide) that are not clear, as a string of 0 and 1.
std::string shape(const engine::Image& img, int f, int w) {
    std::string s;
    for (int y = 0; y < img.h; ++y)
        for (int x = f * w; x < (f + 1) * w; ++x) s += img.at(x, y).a > 0 ? '1' : '0';
    return s;
}

TEST(MeleeAssets, EveryPictureHasTheSizeItsScreenCutsItInto) {
    if (screens().empty() || !fs::exists(screens() / "melee_arena.png")) GTEST_SKIP() << "no built res tree";
    struct Size {
        const char* file;
        int w, h;
    } sizes[] = {
        {"battle_tourney", 360, 128},   {"tourney_lock", 24, 26},         {"comp_winner", 180, 128},
        {"battle_melee", 180, 128},     {"melee_arena", 180, 128},        {"outing_bar", 64 * 51, 8},
        {"outing_weather", 40 * 6, 32}, {"outing_quests", 24 * 8, 24},    {"outing_select", 180 * 2, 128},
        {"outing_selector", 540, 128},  {"outing_held_splash", 180, 128}, {"outing_held_mark", 16, 16},
        {"outing_useitem", 180, 128},   {"play_battle", 540, 128},        {"melee_menu", 720, 128},
        {"melee_status", 540, 128},     {"venture_status", 720, 128},     {"outing_itemmenu", 360, 128},
        {"outing_held", 540, 128},
    };
    for (const Size& s : sizes) {
        auto img = engine::png_load((screens() / (std::string(s.file) + ".png")).string());
        ASSERT_TRUE(img) << s.file;
        EXPECT_EQ(img->w, s.w) << s.file;
        EXPECT_EQ(img->h, s.h) << s.file;
    }
}

TEST(MeleeAssets, TheBarFillsFrameByFrame) {
    if (screens().empty() || !fs::exists(screens() / "outing_bar.png")) GTEST_SKIP() << "no built res tree";
    auto img = engine::png_load((screens() / "outing_bar.png").string());
    ASSERT_TRUE(img);
    int last = -1;
    for (int f = 0; f <= 50; f += 5) {
        int n = 0;
        for (int x = 2; x < 62; ++x) n += img->at(f * 64 + x, 3).a > 200;
        EXPECT_GT(n, last) << "frame " << f;
        last = n;
    }
    EXPECT_EQ(last, 60);
}

TEST(MeleeAssets, EveryWeatherAndQuestKindIsAPictureOfItsOwn) {
    if (screens().empty() || !fs::exists(screens() / "outing_quests.png")) GTEST_SKIP() << "no built res tree";
    struct Strip {
        const char* file;
        int frames, w;
    } strips[] = {{"outing_weather", 6, 40}, {"outing_quests", 8, 24}, {"outing_selector", 3, 180}};
    for (const Strip& s : strips) {
        auto img = engine::png_load((screens() / (std::string(s.file) + ".png")).string());
        ASSERT_TRUE(img) << s.file;
        std::vector<std::string> seen;
        for (int f = 0; f < s.frames; ++f) {
            const std::string sh = shape(*img, f, s.w);
            for (size_t o = 0; o < seen.size(); ++o) EXPECT_NE(sh, seen[o]) << s.file << " " << o << " " << f;
            seen.push_back(sh);
        }
    }
}

}  // namespace
}  // namespace nubra
