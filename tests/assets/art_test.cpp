// The drawn game as a player reads it: creatures of different families never
// share a body, an evolution line keeps its body from form to form, and every
// night picture is darker than its day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/tables.hpp"
#include "engine/png.hpp"

namespace fs = std::filesystem;
using nubra::Tables;
using nubra::engine::Image;

namespace {

fs::path built_res() {
    const char* env = std::getenv("NUBRA_RES");
    return env ? fs::path(env) : fs::path();
}

// The outline of a figure, stretched over its own bounding box onto an n x n grid,
// so that size and place do not count, only shape.
constexpr int kGrid = 20;
std::vector<bool> silhouette(const Image& sheet, int frame, int size) {
    int ox = frame * size;
    int x0 = size, y0 = size, x1 = -1, y1 = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (sheet.at(ox + x, y).a) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    std::vector<bool> m(size_t(kGrid) * kGrid, false);
    if (x1 < 0) return m;
    double w = x1 + 1 - x0, h = y1 + 1 - y0;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            int sx = x0 + int((i + 0.5) * w / kGrid), sy = y0 + int((j + 0.5) * h / kGrid);
            m[size_t(j) * kGrid + size_t(i)] = sheet.at(ox + sx, sy).a != 0;
        }
    return m;
}

// The share of the two outlines' cells where they differ: 0 for one body.
double apart(const std::vector<bool>& a, const std::vector<bool>& b) {
    int diff = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        diff += a[i] != b[i];
        either += a[i] || b[i];
    }
    return either ? double(diff) / either : 0.0;
}

double mean_luma(const Image& img, int x0, int w) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const auto& p = img.at(x, y);
            if (!p.a) continue;
            sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            ++n;
        }
    return n ? sum / n : 0.0;
}

// How the asset tool draws each species of the game's tables (its listing: id,
// name, line, stage, kind, plan, family), by id; empty when it cannot be run.
struct Drawn {
    std::string name, kind, plan;
};
std::map<int64_t, Drawn> drawn_species(const fs::path& data) {
    std::map<int64_t, Drawn> out;
#ifdef NUBRA_ASSETGEN
    std::string cmd = std::string(NUBRA_ASSETGEN) + " --data " + data.string() + " --list-species 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::string text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
    if (pclose(p) != 0) return {};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f;
        std::istringstream cells(line);
        for (std::string c; std::getline(cells, c, '\t');) f.push_back(c);
        if (f.size() == 7) out[std::stoll(f[0])] = {f[1], f[4], f[5]};
    }
#else
    (void)data;
#endif
    return out;
}

// Every evolution in the tables, read from the evolution table on its own: the
// creature in place p of a slot becomes the creature in place p of each slot the
// row evolves into.
std::vector<std::pair<int64_t, int64_t>> evolutions(const Tables& t) {
    const auto& alts = t.get("alts");
    auto members = [&](int64_t slot) {
        std::vector<int64_t> m;
        for (int c = 1; c <= 7; ++c) {
            const auto& v = alts.cell(slot, std::to_string(c));
            if (v.is_number()) m.push_back(v.i());
        }
        return m;
    };
    std::vector<std::pair<int64_t, int64_t>> out;
    for (size_t r = 0; r < alts.size(); ++r) {
        const auto from = members(int64_t(r));
        for (const char* column : {"Evo1ID", "Evo2ID"}) {
            const auto& next = alts.cell(int64_t(r), column);
            if (!next.is_number() || next.i() < 0 || size_t(next.i()) >= alts.size()) continue;
            const auto to = members(next.i());
            for (size_t p = 0; p < std::min(from.size(), to.size()); ++p) out.push_back({from[p], to[p]});
        }
    }
    return out;
}

// A standing figure as it is painted, unscaled: its painted cells with its feet
// (lowest painted row) on y 0 and the middle of its width on x 0, counted in
// half pixels across so that odd and even widths centre alike.
struct Figure {
    std::set<std::pair<int, int>> cells;  // (2 x - x0 - x1, y - bottom)
    int parity = 0;                       // of x0 + x1: every cell's x has it
};
Figure standing(const Image& sheet, int frame, int size) {
    int ox = frame * size, x0 = size, x1 = -1, bottom = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (sheet.at(ox + x, y).a) x0 = std::min(x0, x), x1 = std::max(x1, x), bottom = std::max(bottom, y);
    Figure f;
    f.parity = (x0 + x1) & 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (sheet.at(ox + x, y).a) f.cells.insert({2 * x - x0 - x1, y - bottom});
    return f;
}

// How many times the earlier figure's pixels the later one paints, and on what
// share of their union the two differ, feet on one line and centred. Widths of
// unlike oddness centre half a pixel apart either way: the nearer fit counts.
struct Growth {
    double more = 0, apart = 0;
};
Growth growth(const Figure& before, const Figure& after) {
    Growth g{before.cells.empty() ? 0.0 : double(after.cells.size()) / double(before.cells.size()), 1.0};
    for (int shift : {-1, 0, 1}) {
        if ((after.parity + shift - before.parity) % 2 != 0) continue;
        size_t both = 0;
        for (auto [x, y] : after.cells) both += before.cells.count({x + shift, y});
        size_t either = before.cells.size() + after.cells.size() - both;
        if (either) g.apart = std::min(g.apart, double(either - both) / double(either));
    }
    return g;
}

}  // namespace

TEST(GameArt, SpeciesOfDifferentFamiliesNeverShareASilhouette) {
    fs::path root = built_res();
    if (root.empty() || !fs::exists(root / "res/data")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    Tables t(root / "res/data");
    const auto& species = t.get("species");
    ASSERT_GT(species.size(), 40u);
    struct Figure {
        std::string name, family;
        std::vector<bool> mask;
    };
    std::vector<Figure> figures;
    for (size_t s = 0; s < species.size(); ++s) {
        auto sheet = nubra::engine::png_load((root / "res/species" / (std::to_string(s) + "_1.png")).string());
        ASSERT_TRUE(sheet) << "species " << s;
        figures.push_back({species.cell(int64_t(s), "Species").s(), species.cell(int64_t(s), "Family").s(),
                           silhouette(*sheet, 0, 32)});
    }
    // One body in two palettes differs in no cell; two species of one kind drawn
    // from the same plan differ in well under a tenth of them.
    constexpr double kShared = 0.12;
    for (size_t a = 0; a < figures.size(); ++a)
        for (size_t b = a + 1; b < figures.size(); ++b) {
            if (figures[a].family == figures[b].family) continue;
            EXPECT_GT(apart(figures[a].mask, figures[b].mask), kShared)
                << figures[a].name << " (" << figures[a].family << ") and " << figures[b].name << " ("
                << figures[b].family << ") share a silhouette";
        }
}

TEST(GameArt, TheSilhouetteMeasureTellsOneBodyFromAnother) {
    // The measure itself: two forms of one line come out closer than two kinds of
    // creature, or the test above would prove nothing.
    fs::path root = built_res();
    if (root.empty() || !fs::exists(root / "res/data")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    Tables t(root / "res/data");
    const auto& species = t.get("species");
    auto mask_of = [&](const std::string& name) {
        for (size_t s = 0; s < species.size(); ++s)
            if (species.cell(int64_t(s), "Species").s() == name) {
                auto sheet = nubra::engine::png_load((root / "res/species" / (std::to_string(s) + "_1.png")).string());
                if (sheet) return silhouette(*sheet, 0, 32);
            }
        ADD_FAILURE() << "no species " << name;
        return std::vector<bool>(size_t(kGrid) * kGrid, false);
    };
    // Two crabs of one family, an otter and a crab.
    auto brinecrab = mask_of("Brinecrab"), reef = mask_of("Reefcolossus"), otter = mask_of("Brookotter");
    EXPECT_LT(apart(brinecrab, reef), apart(brinecrab, otter));
    EXPECT_GT(apart(brinecrab, otter), 0.2);
}

TEST(GameArt, EveryEvolutionKeepsTheBodyOfTheFormBefore) {
    // The evolution table, read here on its own: the creature in place p of a slot
    // becomes the creature in place p of each slot the row evolves into. Both are
    // drawn as one kind of creature with one body plan (a grub may grow wings, an
    // otter never turns into a bird).
    fs::path root = built_res();
    if (root.empty() || !fs::exists(root / "res/data")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    const auto drawn = drawn_species(root / "res/data");
    if (drawn.empty()) GTEST_SKIP() << "the asset tool gives no listing here";
    Tables t(root / "res/data");
    const auto pairs = evolutions(t);
    for (const auto& [from, to] : pairs) {
        ASSERT_TRUE(drawn.count(from) && drawn.count(to)) << from << " -> " << to;
        const Drawn &a = drawn.at(from), &b = drawn.at(to);
        EXPECT_TRUE(a.plan == b.plan && a.kind == b.kind)
            << a.name << " (" << a.kind << ", " << a.plan << ") evolves into " << b.name << " (" << b.kind << ", "
            << b.plan << ")";
    }
    EXPECT_GT(pairs.size(), 40u);
}

TEST(GameArt, EveryEvolutionLooksGrownBesideTheFormBefore) {
    // On the home screen a later form reads as grown at a glance: it paints a
    // quarter more than the form it came from, and beside it, feet on one line
    // and centred, the two differ on at least three tenths of their union (a
    // larger body alone gives under a fifth; the rest is what it has grown).
    fs::path root = built_res();
    if (root.empty() || !fs::exists(root / "res/data")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    Tables t(root / "res/data");
    const auto& species = t.get("species");
    auto figure = [&](int64_t id) {
        auto sheet = nubra::engine::png_load((root / "res/species" / (std::to_string(id) + "_1.png")).string());
        EXPECT_TRUE(sheet) << "species " << id;
        return sheet ? standing(*sheet, 0, 32) : Figure{};
    };
    const auto pairs = evolutions(t);
    ASSERT_GT(pairs.size(), 40u);
    int grown = 0;
    for (const auto& [from, to] : pairs) {
        const Growth g = growth(figure(from), figure(to));
        const bool larger = g.more >= 1.25, changed = g.apart >= 0.30;
        grown += larger && changed;
        EXPECT_TRUE(larger && changed) << species.cell(from, "Species").s() << " -> " << species.cell(to, "Species").s()
                                       << ": " << g.more << " x the pixels, " << 100 * g.apart << " % apart";
    }
    EXPECT_EQ(grown, int(pairs.size()));
}

TEST(GameArt, TheGrowthMeasureSeesSizeAndShape) {
    // The measure on figures drawn here: one figure beside itself has not grown;
    // twice its width and height paints four times the pixels, apart on three
    // quarters of the union; the same size with a crest on top grows only by it.
    auto block = [](int w, int h, int crest) {
        Image img(32, 32);
        for (int y = 30 - h; y < 30; ++y)
            for (int x = 16 - w / 2; x < 16 - w / 2 + w; ++x) img.at(x, y) = {200, 100, 50, 255};
        for (int y = 30 - h - crest; y < 30 - h; ++y) img.at(16, y) = {200, 100, 50, 255};
        return standing(img, 0, 32);
    };
    const Growth same = growth(block(8, 6, 0), block(8, 6, 0));
    EXPECT_DOUBLE_EQ(same.more, 1.0);
    EXPECT_DOUBLE_EQ(same.apart, 0.0);
    const Growth twice = growth(block(8, 6, 0), block(16, 12, 0));
    EXPECT_DOUBLE_EQ(twice.more, 4.0);
    EXPECT_DOUBLE_EQ(twice.apart, 0.75);
    const Growth crest = growth(block(8, 6, 0), block(8, 6, 4));
    EXPECT_DOUBLE_EQ(crest.more, 52.0 / 48.0);
    EXPECT_DOUBLE_EQ(crest.apart, 4.0 / 52.0);
    // Feet on one line: a figure standing higher in its frame is the same figure.
    Image raised(32, 32);
    for (int y = 10; y < 16; ++y)
        for (int x = 3; x < 11; ++x) raised.at(x, y) = {200, 100, 50, 255};
    EXPECT_DOUBLE_EQ(growth(block(8, 6, 0), standing(raised, 0, 32)).apart, 0.0);
}

TEST(GameArt, EveryNightPictureIsClearlyDarkerThanItsDay) {
    fs::path root = built_res();
    if (root.empty() || !fs::exists(root / "res/screen")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    struct Pair {
        const char* day;
        const char* night;
        int frame_w;
    };
    std::vector<Pair> pairs = {{"world_homelands_day.png", "world_homelands_night.png", 180},
                               {"world_biomes_Day.png", "world_biomes_Night.png", 420}};
    for (const auto& p : pairs) {
        auto day = nubra::engine::png_load((root / "res/screen" / p.day).string());
        auto night = nubra::engine::png_load((root / "res/screen" / p.night).string());
        ASSERT_TRUE(day && night) << p.day;
        ASSERT_EQ(day->w, night->w) << p.day;
        for (int f = 0; f * p.frame_w < day->w; ++f) {
            double d = mean_luma(*day, f * p.frame_w, p.frame_w), n = mean_luma(*night, f * p.frame_w, p.frame_w);
            EXPECT_LT(n, d * 0.6) << p.night << " frame " << f << ": night " << n << ", day " << d;
        }
    }
}
