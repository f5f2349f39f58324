// Every picture and sound the game can load, worked out from the data tables and
// the file-name patterns of the screens, must be in the build's res tree, and
// each picture must have the layout its users count on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/tables.hpp"
#include "engine/png.hpp"
#include "game/training.hpp"

namespace fs = std::filesystem;
using nubra::Table;
using nubra::Tables;
using nubra::Value;

namespace {

// Gives an empty path when the variable is unset. The tests check for that before anything else,
// because an empty root joined with "res/data" is a relative path and would be looked up in the
// working directory.
fs::path res_root() {
    const char* env = std::getenv("NUBRA_RES");
    return env ? fs::path(env) : fs::path();
}

std::string num(int64_t v) { return std::to_string(v); }

// Whole-number ids of a cell that holds one id or a comma-separated list.
std::vector<int64_t> ids(const Value& v) {
    // A number cell is returned as it stands, negative values included, so callers that must not
    // see a -1 have to filter it themselves.
    if (v.is_number()) return {v.i()};
    // In a text cell a part counts only if it is made of digits and spaces: "3, 7,x,-1" gives 3
    // and 7. stoll skips the space before the 7, and the other two parts are dropped without an
    // error.
    std::vector<int64_t> out;
    std::stringstream ss(v.s());
    std::string part;
    while (std::getline(ss, part, ','))
        if (!part.empty() && part.find_first_not_of("0123456789 ") == std::string::npos)
            out.push_back(std::stoll(part));
    return out;
}

// Expected size of one frame and the frame count, or 0 when only existence counts.
struct Layout {
    // A width of 0 is what the layout test looks at to skip the size comparison, so a real layout
    // must set both numbers.
    int w = 0, h = 0;
};

struct Expected {
    std::map<std::string, Layout> files;  // res path -> layout
    // emplace keeps the entry already there, so when a path is added twice the first layout
    // stands. Add the sized entry before any that only asks for existence.
    void add(const std::string& p, Layout l = {}) { files.emplace(p, l); }
};

// Builds the list from tables and fixed names alone and never looks at the res tree, so the
// existence test and the layout test can share it. A picture loaded by a new screen has to be
// added here to be covered by them.
Expected expected_assets(const Tables& t, const fs::path& manifest) {
    Expected e;
    const Table& species = t.get("species");
    const Table& forms = t.get("forms");
    // Creature sheets: every species in every form, and the forms the tables name.
    std::set<std::pair<int64_t, int64_t>> sheets;
    // Form 1 is asked for even if the forms table has fewer than two rows, since other entries
    // below fall back on it. With one row the forms are 0 and 1; with no rows only form 1 is kept.
    for (size_t s = 0; s < species.size(); ++s)
        for (size_t f = 0; f < std::max<size_t>(forms.size(), 2); ++f)
            if (f < forms.size() || f == 1) sheets.insert({int64_t(s), int64_t(f)});
    // For cells that name a species without a form: each is taken in form 1. Negative ids are
    // dropped, so they never turn into a file name.
    auto form1 = [&](const Value& v) {
        for (int64_t id : ids(v))
            if (id >= 0) sheets.insert({id, 1});
    };
    for (const char* list : {"dex", "starters", "players"}) {
        const Table& l = t.get(list);
        for (size_t r = 0; r < l.size(); ++r) form1(l.cell(int64_t(r), "ID"));
    }
    const Table& data = t.get("data");
    for (size_t r = 0; r < data.size(); ++r)
        for (const char* c : {"Adoptables", "Invaders", "RegionalInvaders"}) form1(data.cell(int64_t(r), c));
    const Table& areas = t.get("areas");
    for (size_t r = 0; r < areas.size(); ++r) {
        form1(areas.cell(int64_t(r), "SpeciesDay"));
        form1(areas.cell(int64_t(r), "SpeciesNight"));
        for (const char* when : {"Day", "Night"}) {
            // The column names are built from the time of day, as in "BossDay" and "BossDayForm".
            // A boss counts only when both cells are numbers, as there is no default form here.
            const Value& boss = areas.cell(int64_t(r), std::string("Boss") + when);
            const Value& form = areas.cell(int64_t(r), std::string("Boss") + when + "Form");
            if (boss.is_number() && form.is_number()) sheets.insert({boss.i(), form.i()});
        }
    }
    const Table& raids = t.get("raids");
    for (size_t r = 0; r < raids.size(); ++r) {
        form1(raids.cell(int64_t(r), "Pool"));
        form1(raids.cell(int64_t(r), "Bosses"));
    }
    const Table& tourneys = t.get("tourneys");
    // Entrants sit in columns "1", "2", "3" and so on, each with its form in "Form1", "Form2". The
    // loop ends at the first number that has no column, so a gap in the numbering would hide the
    // entrants after it.
    for (size_t r = 0; r < tourneys.size(); ++r)
        for (int n = 1; tourneys.has_column(num(n)); ++n) {
            const Value& sp = tourneys.cell(int64_t(r), num(n));
            const Value& fm = tourneys.cell(int64_t(r), "Form" + num(n));
            // Unlike an area's boss, an entrant without a numeric form is still counted, in form
            // 1.
            if (sp.is_number()) sheets.insert({sp.i(), fm.is_number() ? fm.i() : 1});
        }
    // The starting adoption tray and the battlers' defaults.
    for (int64_t s : {62, 190, 191, 192, 193, 1, 8})
        if (size_t(s) < species.size()) sheets.insert({s, 1});
    // The set has already merged species named by several tables. The two names put the numbers in
    // opposite order: species 62 in form 1 needs "62_1.png" and "clr_1_62.png".
    for (auto [s, f] : sheets) {
        e.add("res/species/" + num(s) + "_" + num(f) + ".png", {512, 64});
        e.add("res/species/colour/clr_" + num(f) + "_" + num(s) + ".png", {256, 64});
    }

    // Items: one strip of three frames each.
    const Table& items = t.get("items");
    for (size_t i = 0; i < items.size(); ++i) e.add("res/object/item/item_" + num(int64_t(i)) + ".png", {48, 16});
    // Core items are added by id as well, so a CoreID past the end of the items table still needs
    // its strip. An id already listed above changes nothing.
    for (size_t s = 0; s < species.size(); ++s) {
        const Value& core = species.cell(int64_t(s), "CoreID");
        if (core.is_number()) e.add("res/object/item/item_" + num(core.i()) + ".png", {48, 16});
    }

    // The device: a frame for every skin, the sheets they name, the blank pair.
    const Table& shell = t.get("shell");
    // Skins and screen sheets are separate number ranges: a row number of the shell table names
    // the frame, its SheetID names the background and foreground pair. Sheet 1 is needed whatever
    // the table says.
    std::set<int64_t> skins, sheet_ids{1};
    for (size_t r = 0; r < shell.size(); ++r) {
        skins.insert(int64_t(r));
        const Value& id = shell.cell(int64_t(r), "SheetID");
        if (id.is_number()) sheet_ids.insert(id.i());
    }
    // An ID cell in these lists may hold several skins, hence ids(). They join the same set as the
    // table's rows, so a skin listed in both is asked for once.
    for (const char* list : {"Red_shell", "Blue_shell"}) {
        const Table& l = t.get(list);
        for (size_t r = 0; r < l.size(); ++r)
            for (int64_t id : ids(l.cell(int64_t(r), "ID"))) skins.insert(id);
    }
    skins.insert(0);  // the default record's skin
    for (int64_t s : skins) e.add("res/shell/shell_" + num(s) + ".png", {220, 240});
    for (int64_t id : sheet_ids) {
        e.add("res/shell/screen_" + num(id) + "_bg.png", {180, 128});
        e.add("res/shell/screen_" + num(id) + "_fg.png", {180, 128});
    }
    e.add("res/shell/icons.png", {180 * 6, 14});

    // Screens.
    e.add("res/screen/font.png", {128, 48});
    e.add("res/screen/_intro_1.png", {180, 128});
    e.add("res/screen/_intro_2.png", {180, 128});
    // These have no layout of their own, but the layout test still holds every one except "types"
    // and "gender" to a height of 128 and a width that is a multiple of 180.
    for (const char* p : {"world_homelands_day", "world_homelands_night", "world_biomes_Day", "world_biomes_Night",
                          "room_upgrade", "select_item", "select_pouch", "types", "gender", "list_arrows"})
        e.add(std::string("res/screen/") + p + ".png");
    // Travel and team selection.
    for (const char* p : {"team_leader", "team_opponent", "team_pair", "team_party", "world_map", "world_marker",
                          "world_marker_anim", "world_info", "travel_special", "world_ready", "world_inaction"})
        e.add(std::string("res/screen/") + p + ".png");
    e.add("res/screen/team_chosen.png", {48, 12});
    // The quick battle: its four full-screen pictures and two bars of 33 frames (0..32).
    for (const char* p : {"battle_splash", "battle_ok", "battle_field", "battle_hit"})
        e.add(std::string("res/screen/") + p + ".png", {180, 128});
    e.add("res/screen/battle_hp_foe.png", {80 * 33, 12});
    e.add("res/screen/battle_hp_own.png", {80 * 33, 12});
    // Information screens: one frame a page or a choice.
    e.add("res/screen/info_profile.png", {180 * 8, 128});
    e.add("res/screen/info_profile_player.png", {180 * 4, 128});
    e.add("res/screen/record_profile.png", {180 * 3, 128});
    e.add("res/screen/active_item_splash.png", {180, 128});
    e.add("res/screen/active_item.png", {180 * 2, 128});
    // The extras and the training minigames: the index and its profile's five pages,
    // the games' backdrops (a frame a stage of play, the result's last) and their things.
    e.add("res/screen/extras_dex.png", {180, 128});
    e.add("res/screen/extras_profile.png", {5 * 180, 128});
    e.add("res/screen/game_brick.png", {2 * 180, 128});
    e.add("res/screen/game_punch.png", {2 * 180, 128});
    e.add("res/screen/game_block.png", {3 * 180, 128});
    e.add("res/screen/list_arrows_anim.png", {2 * 180, 128});
    e.add("res/object/game/brick_gauge.png", {nubra::training::kGaugeFrames * 140, 16});
    // One frame more than the top value, because the bar is drawn for 0 as well as for the top.
    e.add("res/object/game/power_bar.png", {(nubra::training::kPowerBarTop + 1) * 140, 16});
    e.add("res/object/game/brick.png", {3 * 40, 40});
    e.add("res/object/game/punch_target.png", {2 * 44, 48});
    e.add("res/object/game/block_ball.png", {3 * 24, 40});
    e.add("res/object/game/shield.png", {2 * 16, 40});
    e.add("res/object/game/hit.png", {2 * 48, 48});
    e.add("res/object/game/result.png", {2 * 124, 28});
    // Quests and the shop: the kinds by quest id, the status pages, the finish with its rank-up.
    for (const char* p : {"hub_quest", "quest_list", "shop_item", "shop_buy", "shop_sell", "shop_refill"})
        e.add(std::string("res/screen/") + p + ".png", {180, 128});
    e.add("res/screen/quest_status.png", {3 * 180, 128});
    e.add("res/screen/quest_finish.png", {4 * 180, 128});
    e.add("res/screen/refill_menu.png", {3 * 180, 128});
    // One 64-pixel frame a quest row. The floor of 1 keeps the expected width above 0, which would
    // otherwise turn the size check off for an empty table.
    e.add("res/object/quest_kinds.png", {64 * std::max<int>(1, int(t.get("quests").size())), 48});
    // No fixed size here: the width depends on the highest EggType and is checked in the last
    // test.
    e.add("res/object/eggs.png");
    // These two are needed whether or not a species names them. An empty cell or "-" in EffectType
    // means no effect and adds no picture.
    std::set<std::string> effects{"Poof", "Dispel"};
    for (size_t s = 0; s < species.size(); ++s) {
        const Value& fx = species.cell(int64_t(s), "EffectType");
        if (fx.is_text() && !fx.s().empty() && fx.s() != "-") effects.insert(fx.s());
    }
    for (const auto& fx : effects) e.add("res/object/effect/" + fx + ".png", {6 * 32, 32});
    std::ifstream mf(manifest);
    std::stringstream ms;
    ms << mf.rdbuf();
    // The manifest is parsed as a table whose "picture" column holds bare names. One that is
    // listed above already keeps the layout it was given there.
    auto screens = nubra::parse_table("screens", ms.str());
    if (screens)
        for (size_t r = 0; r < screens->size(); ++r)
            e.add("res/screen/" + screens->cell(int64_t(r), "picture").s() + ".png");

    // Sounds: the beeper table and at least one music track.
    for (const char* s :
         {"accept", "cancel",    "select",  "intro",   "load",   "save",    "alert",  "alarm",  "blast1",
          "win",    "lose",      "level",   "find",    "evolve", "liftoff", "gleam",  "battle", "death",
          "hit",    "hitstrong", "hitweak", "hitless", "fire",   "pickup",  "devolve"})
        e.add(std::string("res/snd/sfx/") + s + ".wav");
    e.add("res/snd/mus/1.wav");
    return e;
}

}  // namespace

TEST(GameAssets, EveryPictureAndSoundTheGameLoadsIsInTheResTree) {
    fs::path root = res_root();
    if (root.empty() || !fs::exists(root / "res/data")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    Tables tables(root / "res/data");
    Expected e = expected_assets(tables, NUBRA_SCREEN_MANIFEST);
    ASSERT_GT(e.files.size(), 60u);
    // Collects the absent paths instead of stopping at the first, so a failure reports how many
    // there are. The message is built only when the check fails, so front() is never called on an
    // empty list.
    std::vector<std::string> missing;
    for (const auto& [path, layout] : e.files)
        if (!fs::exists(root / path)) missing.push_back(path);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST(GameAssets, PicturesHaveTheLayoutTheirScreensCountOn) {
    fs::path root = res_root();
    if (root.empty() || !fs::exists(root / "res/data")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    Tables tables(root / "res/data");
    Expected e = expected_assets(tables, NUBRA_SCREEN_MANIFEST);
    int checked = 0;
    for (const auto& [path, layout] : e.files) {
        // Sounds are passed over, and so are absent pictures, which would otherwise end the test
        // at the load below. The count at the end still notices them.
        if (path.size() < 4 || path.substr(path.size() - 4) != ".png" || !fs::exists(root / path)) continue;
        std::string err;
        auto img = nubra::engine::png_load((root / path).string(), &err);
        ASSERT_TRUE(img) << path << ": " << err;
        if (layout.w > 0) {
            EXPECT_EQ(img->w, layout.w) << path;
            EXPECT_EQ(img->h, layout.h) << path;
        }
        // Screen pictures are frames of the screen's size laid side by side.
        if (path.rfind("res/screen/", 0) == 0 && path.find("types.png") == std::string::npos &&
            path.find("gender") == std::string::npos && path.find("font") == std::string::npos &&
            path.find("team_chosen") == std::string::npos && path.find("battle_hp_") == std::string::npos) {
            // The exemptions above match parts of the path, so "battle_hp_" covers both bars. A
            // new picture in res/screen with small frames needs an exemption of its own.
            EXPECT_EQ(img->h, 128) << path;
            EXPECT_EQ(img->w % 180, 0) << path;
        }
        ++checked;
    }
    // Every expected picture must have been opened and decoded. This fails if even one was skipped
    // for being absent, so the test can't pass on a partly built tree.
    EXPECT_EQ(checked,
              int(std::count_if(e.files.begin(), e.files.end(), [](auto& f) { return f.first.ends_with(".png"); })));
}

TEST(GameAssets, FrameIsClearInsideTheScreenAndSolidAroundIt) {
    fs::path root = res_root();
    // Frame 0 stands for the whole set here, as the list of expected pictures always includes it.
    if (root.empty() || !fs::exists(root / "res/shell/shell_0.png")) GTEST_SKIP() << "no built res tree";
    // Walks the folder rather than the tables, so a frame no table names is held to the same rule.
    // The screen sheets and icons share the folder and are left out by the prefix.
    for (const auto& entry : fs::directory_iterator(root / "res/shell")) {
        std::string name = entry.path().filename().string();
        if (name.rfind("shell_", 0) != 0) continue;
        auto img = nubra::engine::png_load(entry.path().string());
        ASSERT_TRUE(img) << name;
        // The window covers x 20 to 199 and y 44 to 171 of the 220 x 240 frame. A single pixel
        // with any alpha there would cover part of the screen.
        for (int y = 44; y < 44 + 128; ++y)
            for (int x = 20; x < 20 + 180; ++x) ASSERT_EQ(img->at(x, y).a, 0) << name << " at " << x << "," << y;
        // The bezel right around the window, the icon strip and the button area are opaque.
        for (auto [x, y] : {std::pair{19, 100}, {200, 100}, {110, 173}, {110, 30}, {54, 212}, {182, 203}, {152, 219}})
            EXPECT_EQ(img->at(x, y).a, 255) << name << " at " << x << "," << y;
    }
}

TEST(GameAssets, SoundsArePlainShortPcmAndTheEffectsAllDiffer) {
    fs::path root = res_root();
    if (root.empty() || !fs::exists(root / "res/snd/sfx")) GTEST_SKIP() << "no built res tree";
    std::set<std::string> bodies;
    int effects = 0;
    for (const auto& entry : fs::directory_iterator(root / "res/snd/sfx")) {
        std::ifstream f(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The reads below index straight into the 44-byte header, up to byte 43, so a shorter file
        // must end the test here.
        ASSERT_GE(bytes.size(), 44u) << entry.path();
        // Little-endian reads. The cast to uint8_t comes first because char may be signed: a byte
        // of 0xE0 would otherwise widen to a negative number and spoil the upper bits.
        auto u16 = [&](size_t at) { return unsigned(uint8_t(bytes[at])) | unsigned(uint8_t(bytes[at + 1])) << 8; };
        auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(u16(20), 1u);      // PCM
        EXPECT_EQ(u16(22), 1u);      // mono
        EXPECT_EQ(u32(24), 22050u);  // rate
        EXPECT_EQ(u16(34), 16u);     // bits
        EXPECT_EQ(bytes.substr(36, 4), "data");
        // The sample data must run exactly to the end of the file, with no chunk after it.
        // samples_of relies on this, as it reads everything past byte 44 as samples.
        EXPECT_EQ(u32(40), bytes.size() - 44);
        // 16-bit mono takes 2 bytes a sample, so a second is 44100 bytes and the upper limit of
        // 1.5 seconds is 66150.
        double secs = double(bytes.size() - 44) / (22050 * 2);
        EXPECT_GT(secs, 0.02) << entry.path();
        EXPECT_LT(secs, 1.5) << entry.path() << ": an effect is a short beep";
        // Only the samples are compared. Identical ones collapse in the set, which then ends up
        // smaller than the number of effects.
        bodies.insert(bytes.substr(44));
        ++effects;
    }
    // The number of effect names in expected_assets. Every entry of the folder is counted, so a
    // new effect changes both places and a stray file fails the test.
    EXPECT_EQ(effects, 25);
    EXPECT_EQ(bodies.size(), size_t(effects)) << "two effects sound the same";
}

namespace {

// Skips the 44-byte header without checking it; the test above does that. A file that can't be
// opened gives no samples, and an odd last byte is dropped.
std::vector<int16_t> samples_of(const fs::path& wav) {
    std::ifstream f(wav, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<int16_t> out;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        out.push_back(int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    return out;
}

// Pitch of a stretch of square wave from its sign changes.
double pitch(const std::vector<int16_t>& s, size_t from, size_t to) {
    // A square wave changes sign twice a cycle, so 880 changes in one second make 440 Hz. Zero
    // counts as positive, so silence adds no changes. The stretch must not be empty, as its length
    // is the divisor.
    int changes = 0;
    for (size_t i = from + 1; i < to; ++i) changes += (s[i - 1] < 0) != (s[i] < 0);
    return changes / 2.0 / (double(to - from) / 22050);
}

// A sum, not an average, so a longer sound scores higher as well as a louder one. It is kept in
// double because two full-scale squares, 2^30 each, already exceed a 32-bit int.
double energy(const std::vector<int16_t>& s) {
    double e = 0;
    for (int16_t v : s) e += double(v) * v;
    return e;
}

}  // namespace

TEST(GameAssets, BeepsFitWhatTheyMark) {
    fs::path sfx = res_root() / "res/snd/sfx";
    if (res_root().empty() || !fs::exists(sfx)) GTEST_SKIP() << "no built res tree";
    // Ratio of the pitch in the last quarter to that in the first: 1 is level, and going from 400
    // Hz to 500 Hz gives 1.25. What happens in the middle half has no influence.
    auto rises = [&](const char* name) {
        auto s = samples_of(sfx / name);
        size_t q = s.size() / 4;
        return pitch(s, s.size() - q, s.size()) / pitch(s, 0, q);
    };
    EXPECT_GT(rises("accept.wav"), 1.15) << "accepting goes up";
    EXPECT_LT(rises("cancel.wav"), 0.85) << "cancelling goes down";
    EXPECT_LT(rises("death.wav"), 0.85) << "the death tune falls";
    EXPECT_GT(rises("level.wav"), 1.5) << "a level-up climbs";
    // Hits by strength: the stronger the hit, the more sound it makes.
    double less = energy(samples_of(sfx / "hitless.wav")), weak = energy(samples_of(sfx / "hitweak.wav"));
    double hit = energy(samples_of(sfx / "hit.wav")), strong = energy(samples_of(sfx / "hitstrong.wav"));
    // The three checks form a chain, so making one hit louder or longer may also call for a change
    // to the next stronger one.
    EXPECT_LT(less, weak);
    EXPECT_LT(weak, hit);
    EXPECT_LT(hit, strong);
    // The death tune and the level-up jingle are tunes, a cursor tick is a tick.
    EXPECT_GT(samples_of(sfx / "death.wav").size(), 22050u);
    // Under a tenth of a second, 2205 samples. The death tune must last over a second, yet the
    // limit for all effects keeps it below 1.5.
    EXPECT_LT(samples_of(sfx / "select.wav").size(), 22050u / 10);
}

TEST(GameAssets, MusicTracksAreNumberedFromOneAndLastSeconds) {
    fs::path mus = res_root() / "res/snd/mus";
    if (res_root().empty() || !fs::exists(mus)) GTEST_SKIP() << "no built res tree";
    // Counts upward until a number is absent, so a track after a gap is neither counted nor
    // checked.
    int n = 0;
    while (fs::exists(mus / (std::to_string(n + 1) + ".wav"))) ++n;
    EXPECT_GE(n, 2);
    for (int i = 1; i <= n; ++i) EXPECT_GT(samples_of(mus / (std::to_string(i) + ".wav")).size(), 22050u * 8) << i;
}

TEST(GameAssets, FramedPicturesHaveAFrameForEveryIdTheTablesUse) {
    fs::path root = res_root();
    if (root.empty() || !fs::exists(root / "res/data")) GTEST_SKIP() << "NUBRA_RES does not name a built res tree";
    Tables t(root / "res/data");
    // Whole frames in a strip; a partial one at the end is not counted. A picture that doesn't
    // load is reported and gives 0.
    auto frames = [&](const char* path, int frame_w) {
        auto img = nubra::engine::png_load((root / path).string());
        EXPECT_TRUE(img) << path;
        return img ? img->w / frame_w : 0;
    };
    auto max_of = [&](const Table& table, const char* column) {
        // Starts at -1 so that a column without numbers needs 0 frames once the callers add 1 to
        // turn the highest id into a count.
        int64_t m = -1;
        for (size_t r = 0; r < table.size(); ++r) {
            const Value& v = table.cell(int64_t(r), column);
            if (v.is_number()) m = std::max(m, v.i());
        }
        return m;
    };
    // A village's arrival picture is frame `Home`; the daily areas and birthplaces reach rows 0..10.
    int64_t villages = std::max<int64_t>(int64_t(t.get("colonies").size()), 11);
    EXPECT_GE(frames("res/screen/world_homelands_day.png", 180), villages);
    EXPECT_GE(frames("res/screen/world_homelands_night.png", 180), villages);
    // Ids count from 0, so a highest BiomeID of 5 means 6 frames. At least two are expected, and
    // the match is exact: spare frames fail too.
    int64_t biomes = std::max<int64_t>(max_of(t.get("areas"), "BiomeID"), 1) + 1;
    // These sheets must also be a multiple of 180 wide for the layout test, which 420-pixel frames
    // meet when their number divides by three: 3 x 420 = 1260 = 7 x 180.
    EXPECT_EQ(frames("res/screen/world_biomes_Day.png", 420), biomes);
    EXPECT_EQ(frames("res/screen/world_biomes_Night.png", 420), biomes);
    // The world map lights one continent a frame.
    std::set<std::string> continents;
    for (size_t r = 0; r < t.get("areas").size(); ++r)
        continents.insert(t.get("areas").cell(int64_t(r), "Continent").s());
    // Counts distinct names, so a misspelt continent in one area row asks for an extra frame.
    EXPECT_EQ(frames("res/screen/world_map.png", 180), int64_t(continents.size()));
    int64_t type_frames = 0;
    // Only row 0 is read: each numeric cell there is a frame number, and the highest plus one is
    // the least the strip must hold.
    for (const auto& col : t.get("types").columns())
        if (t.get("types").cell(0, col).is_number())
            type_frames = std::max(type_frames, t.get("types").cell(0, col).i() + 1);
    EXPECT_GE(frames("res/screen/types.png", 36), type_frames);
    // Two frames for each egg type, counted from type 0: a highest EggType of 4 needs 10 frames,
    // 320 pixels.
    EXPECT_GE(frames("res/object/eggs.png", 32), 2 * (max_of(t.get("species"), "EggType") + 1));
    // The attacks table is optional, so its strip is checked only when the table is there.
    if (t.exists("attacks")) {
        EXPECT_GE(frames("res/screen/attacks.png", 16), max_of(t.get("attacks"), "Sprite") + 1);
    }
}
