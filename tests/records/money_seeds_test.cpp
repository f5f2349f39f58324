// The money fuzzer's seeds (tests/fuzz/corpus/money) come from the game's own code:
// the parts of a started device's save record that money and stacks live in (its
// core, stock and pouch; a loaded record reads the rest from its default), in the
// text form the game writes, forged at the ends of their numbers, then a NUL byte
// and a run of operation bytes. A seed stays inside the bounded run's input size. Each seed reads back as a
// record holding what its name says, so that the fuzzer starts from records the
// game would load. NUBRA_WRITE_MONEY_SEEDS=1 writes the seeds anew before they are
// checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/serial.hpp"
#include "support/world.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;

fs::path seed_dir() { return fs::path(NUBRA_SOURCE_RES).parent_path() / "tests/fuzz/corpus/money"; }

struct Seed {
    const char* file;
    std::function<void(Value&)> forge;  // on the started device's save record
    Value money;                        // what the seed's money reads
};

const Seed kSeeds[] = {
    {"fresh", [](Value&) {}, Value(5000)},
    {"near_the_top", [](Value& n) { n["Core"]["Currency"]["Money"] = int64_t{9223372036854775000}; },
     Value(int64_t{9223372036854775000})},
    {"top_and_full_stacks",
     [](Value& n) {
         n["Core"]["Currency"]["Money"] = INT64_MAX;
         n["Inventory"][1] = List{1, INT64_MAX, 1, 100, -1};
         n["Inventory"][2] = List{2, INT64_MAX - 1, INT64_MIN, 100, -1};
         n["Pouch"][1] = List{1, INT64_MAX, 1, 100, -1};
     },
     Value(INT64_MAX)},
    {"debt_and_full_supplies",
     [](Value& n) {
         n["Core"]["Currency"] = Dict{{"Money", INT64_MIN}, {"Food", INT64_MAX}, {"Drug", INT64_MAX}, {"Gauze", -1}};
     },
     Value(INT64_MIN)},
    {"a_half_and_a_huge_real",
     [](Value& n) {
         n["Core"]["Currency"]["Money"] = 0.5;
         n["Core"]["Currency"]["Food"] = 1e308;
         n["Core"]["RankEXP"] = -1e308;
     },
     Value(0.5)},
};

// Operation bytes: a fixed run touching every operation of the fuzzer.
std::string operations() {
    std::string ops;
    for (int i = 0; i < 160; ++i) ops += char((i * 37 + 11) % 256);
    return ops;
}

TEST(MoneyFuzzSeeds, AreSaveRecordsOfTheGameWithTheirMoneyAtTheNamedEnds) {
    test::TestWorld w;
    if (std::getenv("NUBRA_WRITE_MONEY_SEEDS")) {
        fs::create_directories(seed_dir());
        for (const Seed& s : kSeeds) {
            const Value& n = w.game->global.Nubra;
            Value record = Dict{{"Core", n["Core"]}, {"Inventory", n["Inventory"]}, {"Pouch", n["Pouch"]}};
            s.forge(record);
            std::ofstream(seed_dir() / s.file, std::ios::binary) << serialize(record) << '\0' << operations();
        }
    }
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(seed_dir())) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, std::size(kSeeds)) << "a seed without a case here, or a case without its seed";
    for (const Seed& s : kSeeds) {
        SCOPED_TRACE(s.file);
        std::ifstream in(seed_dir() / s.file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const size_t cut = bytes.find('\0');
        ASSERT_NE(cut, std::string::npos);
        EXPECT_GT(bytes.size() - cut, 100u) << "operations follow the record";
        EXPECT_LE(bytes.size(), 4096u) << "longer than the bounded run's inputs";
        std::optional<Value> record = deserialize(bytes.substr(0, cut));
        ASSERT_TRUE(record && record->is_dict());
        EXPECT_EQ((*record)["Core"]["Currency"]["Money"], s.money);
        EXPECT_EQ((*record)["Inventory"].size(), 50u) << "the whole stock";
    }
}

}  // namespace
}  // namespace nubra
