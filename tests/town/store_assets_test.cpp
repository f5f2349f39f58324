// The town's pictures as the asset tool made them: every picture the eatery, the
// store, the transfer counter and evolution load, with a frame for each state
// their screens show; the cutaways full colour, the hands different frame by
// frame, and the evolution's cheer only where it is shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/png.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;
constexpr int kW = 180, kH = 128;

fs::path res() {
    const char* r = std::getenv("NUBRA_RES");
    return r ? fs::path(r) / "res" : fs::path();
}

std::optional<engine::Image> picture(const std::string& name) {
    std::string err;
    return engine::png_load((res() / "screen" / (name + ".png")).string(), &err);
}

// What frame `f` of a strip of screen frames draws, for comparing frames.
std::vector<uint32_t> frame(const engine::Image& img, int f) {
    std::vector<uint32_t> out;
    for (int y = 0; y < kH; ++y)
        for (int x = f * kW; x < (f + 1) * kW; ++x) {
            const engine::Rgba c = img.at(x, y);
            out.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
    return out;
}

bool blank(const std::vector<uint32_t>& f) {
    for (uint32_t p : f)
        if ((p & 0xFF) != 0) return false;
    return true;
}

TEST(StoreAssets, EveryPictureHasAFrameForEachStateItsScreenShows) {
    if (res().empty() || !fs::exists(res() / "screen")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    struct Want {
        const char* name;
        int frames;
    };
    for (Want w : {Want{"home_eatery", 1},
                   {"store_shop", 1},
                   {"store_adopt", 1},
                   {"eatery_menu", 2},
                   {"upgrade_yn", 2},
                   {"special_store", 3},
                   {"special_tc", 3},
                   {"adopt_menu", 2},
                   {"tc_yn", 2},
                   {"eotl_yn", 2},
                   {"special_eotl", 3},
                   {"upgrade_evolve", 3},
                   {"store_cutaway", 1},
                   {"transfer_cutaway", 1},
                   {"evolve_cutaway", 1},
                   {"transfer_room", 1},
                   {"transfer_hands", 13},
                   {"evolve_result", 10},
                   {"room_upgrade", 1}}) {
        SCOPED_TRACE(w.name);
        auto img = picture(w.name);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->w, w.frames * kW);
        EXPECT_EQ(img->h, kH);
        // Each frame of a list or a selector is its own picture.
        std::set<std::vector<uint32_t>> distinct;
        for (int f = 0; f < w.frames; ++f) distinct.insert(frame(*img, f));
        const bool some_unused = std::string(w.name) == "transfer_hands" || std::string(w.name) == "evolve_result";
        if (!some_unused) {
            EXPECT_EQ(int(distinct.size()), w.frames);
        }
    }
}

TEST(StoreAssets, CutawaysAreOpaqueAndTheHandsAndCheerDrawWhereTheyAreShown) {
    if (res().empty() || !fs::exists(res() / "screen")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    for (const char* name : {"store_cutaway", "transfer_cutaway", "evolve_cutaway"}) {
        auto img = picture(name);
        ASSERT_TRUE(img) << name;
        for (uint32_t p : frame(*img, 0)) ASSERT_EQ(p & 0xFF, 0xFFu) << name << " lets the screen show through";
    }
    auto hands = picture("transfer_hands");
    ASSERT_TRUE(hands);
    // The frames the seal and the arrival show: each a pose of its own.
    std::set<std::vector<uint32_t>> poses;
    for (int f : {0, 2, 3, 5, 10, 11, 12}) {
        const auto fr = frame(*hands, f);
        EXPECT_FALSE(blank(fr)) << "hands frame " << f;
        poses.insert(fr);
    }
    EXPECT_EQ(poses.size(), 7u);
    auto cheer = picture("evolve_result");
    ASSERT_TRUE(cheer);
    for (int f = 0; f < 10; ++f) EXPECT_EQ(blank(frame(*cheer, f)), f < 7) << "cheer frame " << f;
}

}  // namespace
}  // namespace nubra
