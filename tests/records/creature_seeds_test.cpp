// The creature fuzzer's seeds (tests/fuzz/corpus/creature) come from the game's own
// code: a creature generated on the game's tables and sealed as sealing writes it,
// its record line and text form, and damaged copies of them. On the game's tables
// the good ones pass the creature-file checks and each damaged one fails where its
// name says, so that the fuzzer starts from the real checks rather than from bytes
// that never open. NUBRA_WRITE_CREATURE_SEEDS=1 writes the seeds anew from the
// game's code before they are checked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/serial.hpp"
#include "core/vault.hpp"
#include "game/creature_file.hpp"
#include "game/creature_gen.hpp"
#include "support/world.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;

fs::path seed_dir() { return fs::path(NUBRA_SOURCE_RES).parent_path() / "tests/fuzz/corpus/creature"; }

std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// A starter generated as a new game makes one, named Pip, holding an item.
Value grown_creature(Global& g) {
    Ref c = g.N()["Party"][1];
    c.set(Global::blank_creature());
    c["Core"]["Species"].set(0);
    c["Core"]["Gender"].set(1);
    c["Core"]["Alt"].set(0);
    c["Core"]["Form"].set(1);
    generate_starter_free(g, 1);
    c["Core"]["Nickname"].set("Pip");
    return c.get();
}

void write_seeds(Global& g, const fs::path& dir) {
    fs::create_directories(dir);
    const Value good = grown_creature(g);
    ASSERT_TRUE(write_creature_file(g, good));
    const std::string sealed = read_bytes(g.config().user_dir / "Pip.CHR");
    write_bytes(dir / "good.CHR", sealed);

    Value held = good;
    held["Core"]["HeldItem"] = List{0, 2, 1, 100, -1};
    held["Room"]["Item"] = List{5, 1, 1, 100, -1};
    write_bytes(dir / "held.CHR", vault_seal(encode_record_line(held), kDefaultPassphrase));
    Value old = good;
    old.dict_mut().erase("Skills");
    old["Core"].dict_mut().erase("Emotion");
    old["Core"]["Path"] = "../../SAVE1.NBR";
    write_bytes(dir / "old.CHR", vault_seal(encode_record_line(old), kDefaultPassphrase));
    write_bytes(dir / "other_pass.CHR", vault_seal(encode_record_line(good), "Another"));
    write_bytes(dir / "truncated.CHR", sealed.substr(0, sealed.size() / 2));
    std::string flipped = sealed;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    write_bytes(dir / "flipped.CHR", flipped);

    write_bytes(dir / "line_good", encode_record_line(good));
    write_bytes(dir / "line_list", encode_record_line(List{1, 2}));
    write_bytes(dir / "text_good", serialize(good));
    write_bytes(dir / "text_blank", serialize(Global::blank_creature()));
    auto damaged = [&](const char* name, auto change) {
        Value v = good;
        change(v);
        write_bytes(dir / name, serialize(v));
    };
    damaged("text_wrong_kind", [](Value& v) { v["Decay"]["Mood"] = "happy"; });
    damaged("text_no_species", [](Value& v) { v["Core"]["Species"] = 999; });
    damaged("text_zero_token", [](Value& v) { v["Core"]["Token"] = 0; });
    damaged("text_bad_stack", [](Value& v) { v["Core"]["HeldItem"] = List{0, 1}; });
    damaged("text_bad_form", [](Value& v) { v["Core"]["Form"] = 9; });
    damaged("text_not_finite", [](Value& v) { v["Decay"]["Bond"] = std::nan(""); });
    damaged("text_bad_personality", [](Value& v) { v["Personality"][1] = -4; });
}

// The record in a seed, read as the fuzzer reads it: a sealed file, else a record
// line, else a text form.
std::optional<Value> seed_record(const std::string& bytes) {
    VaultRead file = vault_open_bytes(bytes, kDefaultPassphrase);
    if (file.ok()) return decode_record_line(*file.content);
    if (auto v = decode_record_line(bytes)) return v;
    return deserialize(bytes);
}

TEST(CreatureFileSeeds, PassOrFailTheCreatureChecksAsNamed) {
    test::WorldOptions o;
    o.seed = 26;
    test::TestWorld w(o);
    Global& g = w.game->global;
    if (std::getenv("NUBRA_WRITE_CREATURE_SEEDS")) write_seeds(g, seed_dir());

    struct Seed {
        const char* file;
        const char* refused_for;  // nullptr: passes; "" : never opens
    };
    const Seed cases[] = {
        {"good.CHR", nullptr},
        {"held.CHR", nullptr},
        {"old.CHR", nullptr},
        {"line_good", nullptr},
        {"text_good", nullptr},
        {"other_pass.CHR", ""},
        {"truncated.CHR", ""},
        {"flipped.CHR", ""},
        {"line_list", "record is not a section"},
        {"text_blank", "Core.Species is not a species"},
        {"text_wrong_kind", "record.Decay.Mood is of the wrong kind"},
        {"text_no_species", "Core.Species is not a species"},
        {"text_zero_token", "Core.Token is not a creature's token"},
        {"text_bad_stack", "Core.HeldItem is not an item stack"},
        {"text_bad_form", "Core.Form is not a form"},
        {"text_not_finite", "a number is not finite"},
        {"text_bad_personality", "Personality.1 is not a personality"},
    };
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(seed_dir())) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, std::size(cases)) << "a seed without a case here, or a case without its seed";
    for (const Seed& s : cases) {
        SCOPED_TRACE(s.file);
        const std::string bytes = read_bytes(seed_dir() / s.file);
        ASSERT_FALSE(bytes.empty());
        std::optional<Value> record = seed_record(bytes);
        if (s.refused_for && !*s.refused_for) {
            EXPECT_FALSE(record);
            continue;
        }
        ASSERT_TRUE(record);
        std::string why;
        std::optional<Value> checked = check_creature_record(g, *record, &why);
        if (!s.refused_for) {
            ASSERT_TRUE(checked) << why;
            EXPECT_EQ((*checked)["Core"]["Nickname"].s(), "Pip");
            EXPECT_FALSE((*checked)["Core"].has("Path"));
        } else {
            EXPECT_FALSE(checked);
            EXPECT_EQ(why, s.refused_for);
        }
    }
}

}  // namespace
}  // namespace nubra
