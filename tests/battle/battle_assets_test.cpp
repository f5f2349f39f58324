// What the battle shows and plays, as the asset tool made it: every beep of the
// battle its own sound, and pictures that read on the small screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/png.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;

fs::path res() {
    const char* r = std::getenv("NUBRA_RES");
    return r ? fs::path(r) / "res" : fs::path();
}

std::vector<char> bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BattleAssets, EveryBattleBeepIsASoundOfItsOwn) {
    if (res().empty() || !fs::exists(res() / "snd/sfx")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    const char* names[] = {"battle", "fire", "hit", "hitstrong", "hitweak", "hitless", "blast1", "win", "lose"};
    std::vector<std::vector<char>> sounds;
    for (const char* n : names) {
        sounds.push_back(bytes(res() / "snd/sfx" / (std::string(n) + ".wav")));
        EXPECT_GT(sounds.back().size(), 44u + 2 * 22050 / 50) << n << " is shorter than 20 ms";
    }
    for (size_t a = 0; a < sounds.size(); ++a)
        for (size_t b = a + 1; b < sounds.size(); ++b) EXPECT_NE(sounds[a], sounds[b]) << names[a] << " " << names[b];
}

// The share of a picture's pixels that are not clear.
double ink(const engine::Image& img, int x0, int w) {
    int n = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += img.at(x, y).a > 0;
    return double(n) / double(w * img.h);
}

TEST(BattleAssets, TheBarsFillFrameByFrame) {
    if (res().empty() || !fs::exists(res() / "screen/battle_hp_own.png")) GTEST_SKIP() << "no built res tree";
    for (const char* bar : {"battle_hp_foe.png", "battle_hp_own.png"}) {
        SCOPED_TRACE(bar);
        auto img = engine::png_load((res() / "screen" / bar).string());
        ASSERT_TRUE(img);
        ASSERT_EQ(img->w, 80 * 33);
        double last = -1;
        for (int f = 0; f <= 32; f += 4) {
            // Ink over the fill: more of it with every step of the bar.
            int n = 0;
            for (int x = 26; x < 78; ++x) n += img->at(f * 80 + x, 5).a > 200;
            EXPECT_GT(n, last) << "frame " << f;
            last = n;
        }
    }
}

TEST(BattleAssets, TheCardsAreBoldAndTheFieldStaysLight) {
    if (res().empty() || !fs::exists(res() / "screen/battle_field.png")) GTEST_SKIP() << "no built res tree";
    auto splash = engine::png_load((res() / "screen/battle_splash.png").string());
    auto ok = engine::png_load((res() / "screen/battle_ok.png").string());
    auto field = engine::png_load((res() / "screen/battle_field.png").string());
    ASSERT_TRUE(splash && ok && field);
    EXPECT_GT(ink(*ok, 0, 180), 0.8);
    EXPECT_GT(ink(*splash, 0, 180), 0.2);
    EXPECT_LT(ink(*field, 0, 180), 0.5);
}

}  // namespace
}  // namespace nubra
