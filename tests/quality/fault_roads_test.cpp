// Every fault road of tests/roads/: a script for the runner named after the fault it
// caught, played on the built pictures and sounds. Its header comments may give the
// seed (`# seed: N`, else 1) and the opening (`# opening: new-game` plays the shared
// new-game opening first, up to the home screen). A road passes when the runner
// returns 0: every `expect` and `expect-scene` held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/scripted.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;

struct Road {
    std::string name;  // the file's name without .road
    fs::path path;
    friend void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }
};

std::vector<Road> roads() {
    std::vector<Road> all;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(NUBRA_ROADS, ec))
        if (f.path().extension() == ".road") all.push_back({f.path().stem().string(), f.path()});
    std::sort(all.begin(), all.end(), [](const Road& a, const Road& b) { return a.name < b.name; });
    return all;
}

// What a road's header comments ask for.
struct Header {
    uint64_t seed = 1;
    bool new_game = false;
};

// The header of `script`, or a message saying which line is wrong.
std::optional<Header> header(const std::string& script, std::string& error) {
    static const std::regex line(R"(#\s*(seed|opening)\s*:\s*(.*?)\s*)");
    Header h;
    std::istringstream in(script);
    int n = 0;
    for (std::string l; std::getline(in, l);) {
        ++n;
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        if (m[1] == "seed") {
            if (!std::regex_match(m[2].str(), std::regex("[0-9]{1,18}"))) {
                error = "line " + std::to_string(n) + ": the seed needs a whole number, got '" + m[2].str() + "'";
                return std::nullopt;
            }
            h.seed = std::stoull(m[2].str());
        } else if (m[2] == "new-game") {
            h.new_game = true;
        } else {
            error = "line " + std::to_string(n) + ": the only opening is new-game, got '" + m[2].str() + "'";
            return std::nullopt;
        }
    }
    return h;
}

// The roads the build saw are the roads the folder holds, so none is left undiscovered.
TEST(FaultRoads, TheFolderHoldsTheRoadsTheBuildSaw) {
    EXPECT_GT(roads().size(), 0u) << "no road in " << NUBRA_ROADS;
    EXPECT_EQ(roads().size(), size_t(NUBRA_ROAD_COUNT)) << "build again to discover the roads of " << NUBRA_ROADS;
}

TEST(FaultRoads, AHeaderIsReadOrRefusedByItsLine) {
    std::string error;
    auto plain = header("press accept\n", error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->seed, 1u);
    EXPECT_FALSE(plain->new_game);
    auto both = header("# seed: 42\n#opening:new-game\n# a comment: free\nwait 10\n", error);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->seed, 42u);
    EXPECT_TRUE(both->new_game);
    EXPECT_FALSE(header("# seed: soon\n", error));
    EXPECT_EQ(error, "line 1: the seed needs a whole number, got 'soon'");
    EXPECT_FALSE(header("\n# opening: title\n", error));
    EXPECT_EQ(error, "line 2: the only opening is new-game, got 'title'");
}

class FaultRoad : public ::testing::TestWithParam<Road> {};

TEST_P(FaultRoad, PlaysWithEveryExpectationHeld) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    const Road& road = GetParam();
    std::ifstream in(road.path);
    ASSERT_TRUE(in) << "cannot read " << road.path;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto h = header(text.str(), error);
    ASSERT_TRUE(h) << road.path.string() << ": " << error;
    test::ScriptedGame run(h->seed);
    // The opening apart, so that a failure names the road's own line.
    if (h->new_game) {
        ASSERT_TRUE(run.play(test::kNewGameScript, "the new-game opening"));
    }
    EXPECT_TRUE(run.play(text.str(), road.path.filename().string()));
}

// A file name gtest cannot take (the structure check refuses it) still runs, under a name it can.
INSTANTIATE_TEST_SUITE_P(Roads, FaultRoad, ::testing::ValuesIn(roads()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + (name == info.param.name ? "" : "_" + std::to_string(info.index));
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FaultRoad);

}  // namespace
}  // namespace nubra
