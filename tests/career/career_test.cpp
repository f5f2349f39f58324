// A career: a new game played for a game week through the scripted runner with a
// fixed seed, as a player would play it, checking the records after every step
// (money, supplies, counters, party, clock). Day one: the starter is fed and
// trained, a delivery is taken from the board, its goods bought at the shop (and
// one sold back) and handed over. Every day after: the active creature is fed
// morning and night and the day waited out at home; the starter trains on the
// first days, with a spar on the second, a tourney round on the third and a melee
// on the fourth; on the fifth and sixth it sets out on a venture (fights, finds),
// after which it evolves at the special place and an egg is hatched; on the last
// day the hatchling is sealed into its file and called back. At the end of the
// week the game is saved, the program quit, switched on again and the slot
// loaded: the loaded game must equal the saved one.
//
// The steps read the board, the shop and the venture as they stand, so the
// buttons follow the game's own data and draws; what was played is written out on
// a failure with the command that replays it (nubra --headless --seed N --script
// FILE; after the power-on mark, a new run on the same saves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "engine/headless.hpp"
#include "engine/script.hpp"
#include "game/evolution.hpp"
#include "game/game.hpp"
#include "game/home_life.hpp"
#include "game/items.hpp"
#include "game/party.hpp"
#include "game/quests.hpp"
#include "game/screen_names.hpp"
#include "game/shop.hpp"
#include "records/temp_dir.hpp"
#include "scenes/registry.hpp"
#include "support/scripted.hpp"

namespace nubra {
namespace {

constexpr uint64_t kSeed = 26;
using items::kStockSlots;
// The starter trains three times a day until the first venture; it sets out every
// day until the egg is hatched.
constexpr int64_t kFirstVentureDay = 5, kEggDay = 6;
// A spar, a tourney round and a melee, one a day between the trainings; the
// hatchling is sealed and called back on the last day.
constexpr int64_t kSparDay = 2, kTourneyDay = 3, kMeleeDay = 4, kSealDay = 7;
// The level from which a starter's kind evolves at the special place.
constexpr int64_t kEvolveLevel = 8;

// From the home screen to one of the four menus of the icon row.
std::string open_icon(int icon) {
    std::string s = "expect-scene scene_home\npress up\n";
    for (int i = 0; i < icon; ++i) s += "press right\n";
    return s + "press accept\n";
}
constexpr int kGearIcon = 1, kPlayIcon = 2, kMenuIcon = 3;

std::string repeat(const char* line, int64_t times) {
    std::string s;
    for (int64_t i = 0; i < times; ++i) s += std::string(line) + "\n";
    return s;
}

class Career : public ::testing::Test {
protected:
    void SetUp() override {
        NUBRA_SKIP_WITHOUT_BUILT_RES();
        res_ = test::built_res();
        console().set_echo(false);
        console().clear();
        rng().clear_script();
        rng().seed(kSeed);
        power_on();
    }
    void TearDown() override {
        runner_.reset();
        game_.reset();
        rng().clear_script();
        console().set_echo(true);
    }

    // The device switched on (again) on the same saves.
    void power_on() {
        if (runner_) played_ += "# power-on: the next lines play in a new run on the same saves\n";
        runner_.reset();
        game_.reset();
        GameOptions o;
        o.res_root = res_;
        o.user_dir = user_.path();
        game_ = std::make_unique<Game>(backend_, o);
        game_->start(register_scenes);
        runner_ = std::make_unique<engine::ScriptRunner>(game_->engine, user_.path());
        bind_game_values(*runner_, *game_);
    }

    // Plays script lines; a failed line fails the test, and the road so far is
    // written out for the replay.
    void play(const std::string& lines) {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            played_ += line + "\n";
            ++line_no_;
            if (runner_->run_line(line, line_no_) >= 0) {
                ADD_FAILURE() << "the career stopped at: " << line << replay();
                return;
            }
        }
    }
    void step(const std::string& name) { played_ += "# " + name + "\n"; }
    std::string replay() {
        const std::string file = ::testing::TempDir() + "career.script";
        std::ofstream(file) << played_;
        std::string lines;
        for (const auto& l : console().lines()) lines += "\n  " + l.text;
        return "\nreplay: nubra --headless --seed " + std::to_string(kSeed) + " --script " + file +
               "\nconsole:" + lines;
    }

    Global& g() { return game_->global; }
    Ref N() { return g().N(); }
    std::string stem() { return game_->engine.current_stem(); }
    double money() { return N()["Core"]["Currency"]["Money"].r(); }
    int64_t food() { return N()["Core"]["Currency"]["Food"].i(); }
    int64_t minutes() {
        Ref t = N()["Time"];
        return (((t["Year"].i() * 8 + t["Month"].i()) * 32 + t["Day"].i()) * 24 + t["Hour"].i()) * 60 + t["Minute"].i();
    }
    int party_size() {
        int n = 0;
        for (int s = 1; s <= kPartySlots; ++s) n += N()["Party"][s]["Core"]["Species"].i() != -1 ? 1 : 0;
        return n;
    }
    Ref active() { return N()["Party"][N()["Core"]["Active"].i()]; }
    // Units of `item` in the stock.
    int64_t stock_of(int64_t item) {
        int64_t n = 0;
        for (int s = 1; s <= kStockSlots; ++s)
            if (N()["Inventory"][s].get().at(0).i() == item) n += N()["Inventory"][s].get().at(1).i();
        return n;
    }
    // Where the first stack of `item` stands among the stock's filled stacks, as the
    // inventory lists them.
    int64_t listed_at(int64_t item) {
        int64_t at = 0;
        for (int s = 1; s <= kStockSlots; ++s) {
            const int64_t id = N()["Inventory"][s].get().at(0).i();
            if (id == item) break;
            at += id != -1 ? 1 : 0;
        }
        return at;
    }

    // Feeds the active creature from the care menu: once it is awake, and a
    // creature that refuses is scolded, as a keeper does, and obeys the next care.
    // Back on the home screen.
    void feed() {
        for (int hours = 0; hours < 16 && active()["Core"]["Status"].i() == home::kAsleep; ++hours)
            play("expect-scene scene_home\nwait " + std::to_string(int64_t(60 * minute_ms())) + "\n");
        const int64_t food_before = food();
        const int64_t clock_before = minutes();
        const double hunger_before = active()["Decay"]["Hunger"].r();
        for (int tries = 0; tries < 3 && food() == food_before; ++tries) {
            if (tries > 0)
                play(
                    "expect-scene scene_home\npress accept\nexpect-scene scene_homemenu_duty\npress down\n"
                    "press accept\nexpect-scene scene_active_duty\nwait 6000\nexpect-scene scene_home\n");
            play(open_icon(kGearIcon) +
                 "expect-scene scene_gear\npress accept\nexpect-scene scene_gear_care\n"
                 "press accept\nwait 6000\n");
            if (stem() == stem::kGearCare) play("press cancel\nexpect-scene scene_gear\npress cancel\n");
            play("expect-scene scene_home\n");
            if (HasFailure()) return;
        }
        EXPECT_EQ(food(), food_before - 40) << "one ration of the food supply";
        EXPECT_GE(active()["Decay"]["Hunger"].r(), std::min(hunger_before, 200.0));
        EXPECT_GT(minutes(), clock_before) << "a meal takes time";
    }

    // A won brick game from the play menu's training; back on the home screen.
    void train() {
        const int64_t exp = active()["Core"]["EXP"].i() + 100 * active()["Core"]["Level"].i();
        const int64_t trained = active()["Records"]["Trained"].i();
        play(open_icon(kPlayIcon) +
             "expect-scene scene_play\npress accept\nexpect-scene scene_game_train\n"
             "press accept\nexpect-scene scene_brick\nwait 633\npress accept\nwait 5300\n"
             "expect-scene scene_game_train\npress cancel\nexpect-scene scene_play\npress cancel\n"
             "expect-scene scene_home\n");
        EXPECT_GT(active()["Core"]["EXP"].i() + 100 * active()["Core"]["Level"].i(), exp) << "experience won";
        EXPECT_EQ(active()["Records"]["Trained"].i(), trained + 1);
    }

    int64_t pouch_units() {
        int64_t n = 0;
        for (int s = 1; s <= 10; ++s) n += N()["Pouch"][s].get().at(1).i();
        return n;
    }

    // Walks a venture to its end as a player does: every creature met is fought,
    // every find taken, anything else waited out or passed by; back on the home
    // screen.
    struct VentureWalk {
        int fights = 0, won = 0, passed = 0, finds = 0;
        bool finished = false;  // walked to the end, not sent home by a lost fight
    };
    VentureWalk walk_the_venture() {
        VentureWalk w;
        for (int turn = 0; turn < 2000 && stem() != stem::kHome && !HasFailure(); ++turn) {
            const std::string at = stem();
            if (at == stem::kVentureEncounter) {
                // A foe above the leader's level is passed by, as a careful keeper does.
                const int64_t slot = g().TempData["Party"]["Leader"]["Slot"].i();
                if (g().TempData["Encounter"]["Level"].r() > N()["Party"][slot]["Core"]["Level"].r()) {
                    ++w.passed;
                    play("wait 2100\npress down\npress accept\nexpect-scene scene_venture\n");
                    continue;
                }
                ++w.fights;
                const int64_t wins = N()["Records"]["Wins"]["Battles"].i();
                play("wait 2100\npress accept\nexpect-scene scene_battle_quick\n");
                for (int t = 0; t < 300 && stem() == stem::kBattleQuick; ++t) play("wait 1000\n");
                w.won += int(N()["Records"]["Wins"]["Battles"].i() - wins);
            } else if (at == stem::kVentureItem) {
                ++w.finds;
                play("wait 2100\npress accept\n");
            } else if (at == stem::kVentureFinish) {
                w.finished = true;
                play("wait 1000\n");
            } else if (at == stem::kVenture || at == stem::kBattleQuick) {
                play("wait 1000\n");
            } else {
                // A boss, an egg or a recruit: passed by.
                play("wait 2000\npress cancel\n");
            }
        }
        play("expect-scene scene_home\n");
        return w;
    }

    // A venture to the first area of the world map, the starter alone, walked to its
    // end; what the walk met, after the records' checks.
    VentureWalk venture() {
        const int64_t tours = N()["Records"]["Tours"].i();
        const int64_t battles = N()["Records"]["Battles"].i();
        const int64_t clock = minutes();
        const int64_t pouch = pouch_units();
        play(open_icon(kPlayIcon) +
             "expect-scene scene_play\npress down\npress down\npress down\npress accept\n"
             "expect-scene scene_play_travel\npress down\npress accept\nexpect-scene scene_travel_world\n"
             "press right\npress accept\nexpect-scene scene_world_menu\npress accept\nexpect-scene scene_soloduo\n"
             "press accept\nexpect-scene scene_playparty\npress down\npress accept\nexpect-scene scene_game_ready\n"
             "press accept\nwait 3100\nexpect-scene scene_venture\n");
        if (HasFailure()) return {};
        const VentureWalk walk = walk_the_venture();
        if (HasFailure()) return walk;
        played_ += "# the venture: " + std::to_string(walk.fights) + " fights, " + std::to_string(walk.won) + " won, " +
                   std::to_string(walk.passed) + " foes passed by, " + std::to_string(walk.finds) + " finds\n";
        EXPECT_EQ(N()["Records"]["Battles"].i(), battles + walk.fights);
        EXPECT_EQ(pouch_units(), pouch + walk.finds) << "the finds go into the pouch";
        EXPECT_EQ(N()["Records"]["Tours"].i(), tours + (walk.finished ? 1 : 0));
        EXPECT_GT(minutes(), clock) << "a venture takes time";
        EXPECT_EQ(g().TempData, Value(Dict{})) << "the outing's scratch record is emptied";
        return walk;
    }

    // Waits in the runner's steps while `at` is shown; at most `limit_ms`.
    void wait_out(std::string_view at, int64_t limit_ms = 600'000) {
        for (int64_t t = 0; stem() == at && t < limit_ms && !HasFailure(); t += 500) play("wait 500\n");
    }
    // From the home screen to the battle menu.
    void open_battle_menu() {
        play(open_icon(kPlayIcon) +
             "expect-scene scene_play\npress down\npress down\npress accept\nexpect-scene scene_play_battle\n");
    }
    void battle_menu_home() {
        play("expect-scene scene_play_battle\npress cancel\nexpect-scene scene_play\npress cancel\n");
    }

    // A training spar: the active creature against the keeper, which counts nothing;
    // back on the home screen.
    void spar() {
        const Value records = N()["Records"].get();
        const Value player_records = N()["Player"]["Records"].get();
        const int64_t clock = minutes();
        open_battle_menu();
        play(
            "press accept\nexpect-scene scene_party_select\npress accept\nexpect-scene scene_playparty\n"
            "press accept\nexpect-scene scene_battle_quick\n");
        wait_out(stem::kBattleQuick);
        play("expect-scene scene_home\n");
        if (HasFailure()) return;
        EXPECT_EQ(N()["Records"].get(), records) << "a spar counts nothing";
        EXPECT_EQ(N()["Player"]["Records"].get(), player_records);
        EXPECT_EQ((minutes() - clock) % 2, 0) << "two minutes a full round";
        EXPECT_EQ(g().BattlerData["Type"], Value()) << "the battlers are cleared";
    }

    // The first round of the first tourney, the keeper fighting; back on the home
    // screen. Whether the round was won.
    bool tourney_round() {
        const int64_t entered = N()["Records"]["Tourney"].i();
        const int64_t won = N()["Records"]["Wins"]["Tourney"].i();
        const double cash = money();
        open_battle_menu();
        play(
            "press down\npress accept\nexpect-scene scene_playparty\npress accept\nexpect-scene scene_battle_tourney\n"
            "expect global.BattlerData.Progress 1\npress accept\nexpect-scene scene_battle_quick\n");
        wait_out(stem::kBattleQuick);
        if (HasFailure()) return false;
        const bool winner = stem() == stem::kBattleTourney;
        if (winner) {
            EXPECT_EQ(g().BattlerData["Progress"].i(), 2) << "the next opponent waits";
            play("press cancel\n");
            battle_menu_home();
        }
        play("expect-scene scene_home\n");
        EXPECT_EQ(N()["Records"]["Tourney"].i(), entered + 1);
        EXPECT_EQ(N()["Records"]["Wins"]["Tourney"].i(), won + (winner ? 1 : 0));
        EXPECT_DOUBLE_EQ(money(), cash) << "a cup is paid only at the tourney's end";
        return winner;
    }

    // The first raid, the keeper and the active creature as a duo, the keeper
    // fighting every wave, to the melee's end; back on the home screen. Whether it
    // was won.
    bool melee() {
        const double cash = money();
        const int64_t clock = minutes();
        open_battle_menu();
        play(
            "press down\npress down\npress accept\nexpect-scene scene_soloduo\npress down\npress accept\n"
            "expect-scene scene_multi_select\npress accept\npress right\npress accept\npress accept\n"
            "expect-scene scene_battle_melee\npress accept\nexpect-scene scene_game_ready\npress accept\n"
            "wait 3100\nexpect-scene scene_melee_encounter\n");
        if (HasFailure()) return false;
        const int64_t raid = g().TempData["ID"].i();
        const int64_t waves = g().TempData["Waves"].i();
        int64_t fights = 0;
        for (int64_t guard = 0; guard < 3 * waves && stem() == stem::kMeleeEncounter && !HasFailure(); ++guard) {
            wait_out(stem::kMeleeEncounter, 30'000);
            if (stem() == stem::kMeleeSelect) play("press accept\n");
            play("expect-scene scene_battle_quick\n");
            wait_out(stem::kBattleQuick);
            ++fights;
            wait_out(stem::kMeleeEncounter, 10'000);
            if (stem() == stem::kMeleeMenu) play("press accept\nexpect-scene scene_melee_encounter\n");
        }
        const bool winner = stem() == stem::kMeleeFinish;
        played_ += "# the melee: " + std::to_string(fights) + " of " + std::to_string(waves) + " waves fought, " +
                   (winner ? "won" : "lost") + "\n";
        wait_out(stem::kMeleeFinish, 30'000);
        play("expect-scene scene_home\n");
        if (HasFailure()) return false;
        EXPECT_EQ(g().TempData, Value(Dict{})) << "the outing's scratch record is emptied";
        if (winner) {
            EXPECT_EQ(fights, waves) << "every wave fought";
            EXPECT_DOUBLE_EQ(money(), cash + g().table("raids").cell(raid, "CashReward").r());
            EXPECT_GE(minutes(), clock + 120) << "the end of a melee takes two hours";
        } else {
            EXPECT_DOUBLE_EQ(money(), cash) << "a lost melee pays nothing";
        }
        return winner;
    }

    // From the home screen to the special place's menu.
    void open_special_place() {
        play(open_icon(kPlayIcon) +
             "expect-scene scene_play\npress down\npress down\npress down\npress accept\n"
             "expect-scene scene_play_travel\npress down\npress down\npress accept\n"
             "expect-scene scene_travel_special_Free\n");
    }

    // The active creature evolved at the special place into its first target.
    void evolve() {
        const int64_t slot = N()["Core"]["Active"].i();
        const int64_t from = N()["Party"][slot]["Core"]["Species"].i();
        const std::optional<evolution::Targets> targets = evolution::alternate(g(), from);
        ASSERT_TRUE(targets) << "species " << from << " has no evolution";
        const int64_t clock = minutes();
        open_special_place();
        play(
            "press accept\nexpect-scene scene_special_eotl\nwait 2100\npress accept\nexpect-scene scene_eotl_yn\n"
            "press accept\nexpect-scene scene_active_evolve\n");
        wait_out(stem::kActiveEvolve, 20'000);
        play("expect-scene scene_home\n");
        if (HasFailure()) return;
        EXPECT_EQ(N()["Party"][slot]["Core"]["Species"].i(), targets->first);
        EXPECT_EQ(N()["Party"][slot]["Decay"]["Hunger"].r(), 200.0) << "an evolution leaves it full";
        EXPECT_GE(minutes(), clock + 120) << "an evolution takes two hours";
    }

    // The active creature sealed into its file at the transfer counter, then called
    // back by its name: it comes back as it left.
    void seal_and_call_back() {
        const int64_t slot = N()["Core"]["Active"].i();
        const Value creature = N()["Party"][slot].get();
        const std::string name = creature["Core"]["Nickname"].s();
        const std::filesystem::path file = user_.path() / (name + ".CHR");
        const int64_t clock = minutes();
        const int before = party_size();
        open_special_place();
        play(
            "press down\npress accept\nexpect-scene scene_special_tc\nwait 2100\npress accept\n"
            "expect-scene scene_tc_yn\npress accept\nexpect-scene scene_active_seal\n");
        wait_out(stem::kActiveSeal, 20'000);
        play("expect-scene scene_home\n");
        if (HasFailure()) return;
        EXPECT_EQ(party_size(), before - 1);
        EXPECT_EQ(N()["Party"][slot]["Core"]["Species"].i(), -1) << "its slot is blank";
        EXPECT_NE(N()["Core"]["Active"].i(), slot);
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_GE(minutes(), clock + 120) << "a seal takes two hours";
        const std::optional<Value> slot_file = g().read_record_file(user_.path() / "SAVE1.NBR");
        ASSERT_TRUE(slot_file);
        EXPECT_EQ((*slot_file)["Party"][slot]["Core"]["Species"].i(), -1) << "the slot is saved without it";

        const int64_t sealed_at = minutes();
        open_special_place();
        play(
            "press down\npress accept\nexpect-scene scene_special_tc\nwait 2100\npress down\npress accept\n"
            "expect-scene scene_nickname_game\ntype " +
            name + "\npress keyboard_accept\nexpect-scene scene_active_call\n");
        wait_out(stem::kActiveCall, 20'000);
        play("expect-scene scene_home\n");
        if (HasFailure()) return;
        EXPECT_EQ(party_size(), before);
        EXPECT_FALSE(std::filesystem::exists(file)) << "the file goes when it is called back";
        const int64_t back = N()["Core"]["Active"].i();
        EXPECT_EQ(N()["Party"][back]["Core"]["Token"].get(), creature["Core"]["Token"]) << "the same creature";
        EXPECT_EQ(N()["Party"][back]["Core"]["Species"].get(), creature["Core"]["Species"]);
        EXPECT_EQ(N()["Party"][back]["Core"]["Nickname"].s(), name);
        EXPECT_GE(minutes(), sealed_at + 120) << "a call back takes two hours";
    }

    void hatch_an_egg() {
        step("an egg hatched");
        {
            // The egg a venture's find leaves in the carton.
            play("set Nubra.Carton.1 {\"ID\": 4, \"EggType\": 0}\n" + open_icon(kGearIcon) +
                 "expect-scene scene_gear\npress down\npress accept\nexpect-scene scene_gear_carton\npress accept\n"
                 "expect-scene scene_carton_menu\npress accept\nexpect-scene scene_nickname_game\ntype Sprout\n"
                 "press keyboard_accept\nexpect-scene scene_home\n");
            if (HasFailure()) return;
            EXPECT_EQ(party_size(), 2);
            EXPECT_EQ(N()["Party"][2]["Core"]["Species"].i(), 4);
            EXPECT_EQ(N()["Party"][2]["Core"]["Nickname"].s(), "Sprout");
            EXPECT_EQ(N()["Core"]["Active"].i(), 2) << "the hatchling is the one at home";
            EXPECT_EQ(N()["Carton"][1]["ID"].i(), -1);
        }
    }

    // Waits at home until the clock next shows `hour` o'clock; the clock runs there alone.
    void wait_until(int64_t hour) {
        Ref t = N()["Time"];
        int64_t left = (hour - t["Hour"].i()) * 60 - t["Minute"].i();
        if (left <= 0) left += 24 * 60;
        play("expect-scene scene_home\nwait " + std::to_string(int64_t(double(left) * minute_ms()) + 500) + "\n");
    }
    // How long a clock minute lasts at home.
    double minute_ms() { return g().data(0)["ClockRate"].r() * 1000; }

    // The parts of the career, one after the other.
    void day_one();
    void the_rest_of_the_week();
    void saved_quit_and_loaded();

    std::filesystem::path res_;
    test::TempDir user_;
    engine::HeadlessBackend backend_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<engine::ScriptRunner> runner_;
    std::string played_;
    int line_no_ = 0;
};

// Day one: a new game, its care, a training game, a delivery taken, its goods bought and
// sold at the home shop and handed over.
void Career::day_one() {
    step("a new game");
    play(std::string(test::kNewGameScript));
    ASSERT_FALSE(HasFailure());
    const Value fresh = Global::default_nubra();
    EXPECT_EQ(party_size(), 1);
    EXPECT_EQ(N()["Core"]["Active"].i(), 1);
    EXPECT_EQ(active()["Core"]["Nickname"].s(), "Pip");
    EXPECT_EQ(N()["Player"]["Nickname"].s(), "Kay");
    EXPECT_EQ(money(), fresh["Core"]["Currency"]["Money"].r());
    EXPECT_EQ(N()["Time"]["Day"].i(), 1);
    EXPECT_TRUE(std::filesystem::exists(user_.path() / "SAVE1.NBR")) << "a new game is saved when ready";

    step("care and feeding");
    feed();
    ASSERT_FALSE(HasFailure());

    step("training: the brick game, won");
    train();
    ASSERT_FALSE(HasFailure());

    step("a delivery taken from the board");
    // The first offer on the board that asks for goods the home shop sells.
    const std::vector<int64_t> goods = shop::goods(g());
    int64_t offer = 0, item = -1;
    for (int64_t n = 1; n <= quests::kOffers && offer == 0; ++n) {
        const Value& o = quests::offer(g(), n);
        if (o["ID"].i() == quests::kDelivery && std::count(goods.begin(), goods.end(), o["Target"].i())) {
            offer = n;
            item = o["Target"].i();
        }
    }
    ASSERT_NE(offer, 0) << "seed " << kSeed << " puts no delivery of the shop's goods on the first day's board";
    const Value taken = quests::offer(g(), offer);
    play(open_icon(kPlayIcon) + "expect-scene scene_play\npress down\npress accept\nexpect-scene scene_play_quest\n" +
         "press down\npress accept\nexpect-scene scene_hub_quest\n" + repeat("press right", offer - 1) +
         "press accept\nexpect-scene scene_quest_accept\npress accept\nexpect-scene scene_hub_quest\n");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(N()["Quests"][1].get(), taken);

    step("a purchase at the home shop: two of the goods asked for");
    const int64_t had = stock_of(item);
    {
        const double before = money();
        const int64_t at = std::find(goods.begin(), goods.end(), item) - goods.begin();
        play(
            "press cancel\nexpect-scene scene_travel_home\nwait 2100\npress accept\nexpect-scene scene_home_shop\n"
            "press accept\nexpect-scene scene_shop_item\n" +
            repeat("press right", at) +
            "press accept\nexpect-scene scene_shop_buy\npress right\npress right\npress accept\n"
            "expect-scene scene_shop_item\npress cancel\nexpect-scene scene_home_shop\n");
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(stock_of(item), had + 2);
        EXPECT_DOUBLE_EQ(money(), before - shop::cost(g(), item, 2, 1.0).r());
    }

    step("a sale: one of them back");
    {
        const double before = money();
        play("press down\npress down\npress accept\nexpect-scene scene_inventory\n" +
             repeat("press right", listed_at(item)) +
             "press accept\nexpect-scene scene_shop_sell\npress right\npress accept\nexpect-scene scene_home_shop\n"
             "press cancel\nexpect-scene scene_travel_home\npress cancel\nexpect-scene scene_play_travel\n"
             "press cancel\nexpect-scene scene_play\npress cancel\nexpect-scene scene_home\n");
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(stock_of(item), had + 1);
        EXPECT_DOUBLE_EQ(money(), before + shop::proceeds(g(), item, 1).r());
    }

    step("the delivery handed over");
    {
        const double before = money();
        const int64_t quests_done = N()["Records"]["Quests"].i();
        play(open_icon(kPlayIcon) +
             "expect-scene scene_play\npress down\npress accept\nexpect-scene scene_play_quest\n"
             "press accept\nexpect-scene scene_quest_list\npress accept\nexpect-scene scene_quest_menu\n"
             "press accept\nexpect-scene scene_quest_finish\nwait 2100\nexpect-scene scene_home\n");
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(stock_of(item), had);
        EXPECT_GT(money(), before) << "a delivery is paid";
        EXPECT_EQ(N()["Records"]["Quests"].i(), quests_done + 1);
        EXPECT_EQ(N()["Quests"][1]["ID"].i(), -1);
    }
}

// The rest of the week: a meal in the morning and one at night, and each day's activity.
void Career::the_rest_of_the_week() {
    int fights = 0, finds = 0;
    const int64_t tenure = N()["Records"]["Tenure"].i();
    for (int64_t day = 2; day <= 7; ++day) {
        step("day " + std::to_string(day));
        SCOPED_TRACE("day " + std::to_string(day));
        // The evening meal of the day before (unless it sleeps already, or the
        // day's outing ran on past midnight), then the night waited out.
        if (N()["Time"]["Day"].i() < day) {
            if (N()["Time"]["Hour"].i() < 18) wait_until(18);
            if (active()["Core"]["Status"].i() != home::kAsleep) feed();
        }
        if (N()["Time"]["Day"].i() < day || N()["Time"]["Hour"].i() < 8) wait_until(8);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(N()["Time"]["Day"].i(), day);
        EXPECT_EQ(N()["Records"]["Tenure"].i(), tenure + day - 1) << "a day more of tenure every day";
        EXPECT_EQ(party_size(), day > kEggDay ? 2 : 1) << "nobody died";
        feed();
        ASSERT_FALSE(HasFailure());
        for (int session = 0; session < 3 && day < kFirstVentureDay; ++session) {
            train();
            ASSERT_FALSE(HasFailure());
        }
        if (day == kSparDay) {
            step("a spar");
            spar();
            ASSERT_FALSE(HasFailure());
        }
        if (day == kTourneyDay) {
            step("a tourney round");
            const bool won = tourney_round();
            ASSERT_FALSE(HasFailure());
            played_ += std::string("# the round was ") + (won ? "won" : "lost") + "\n";
        }
        if (day == kMeleeDay) {
            step("a melee");
            melee();
            ASSERT_FALSE(HasFailure());
        }
        if (day >= kFirstVentureDay && day <= kEggDay) {
            step("a venture");
            const VentureWalk walk = venture();
            ASSERT_FALSE(HasFailure());
            fights += walk.fights;
            finds += walk.finds;
        }
        if (day == kEggDay) {
            step("the starter evolved");
            // A week's training leaves the starter short of the level its kind evolves
            // at; the weeks more of training a player would need are skipped.
            if (active()["Core"]["Level"].i() < kEvolveLevel)
                play("set Nubra.Party." + std::to_string(N()["Core"]["Active"].i()) + ".Core.Level " +
                     std::to_string(kEvolveLevel) + "\n");
            evolve();
            ASSERT_FALSE(HasFailure());
            hatch_an_egg();
            ASSERT_FALSE(HasFailure());
        }
        if (day == kSealDay) {
            step("the hatchling sealed and called back");
            seal_and_call_back();
            ASSERT_FALSE(HasFailure());
        }
    }

    EXPECT_GE(fights, 1) << "seed " << kSeed << ": the ventures met nobody to fight";
    EXPECT_GE(finds, 1) << "seed " << kSeed << ": the ventures found nothing";
}

// Saved from the system menu, quit, and the slot loaded on the next power-on.
void Career::saved_quit_and_loaded() {
    step("saved from the system menu");
    play(open_icon(kMenuIcon) +
         "expect-scene scene_gamemenu\npress accept\nexpect-scene scene_menu_data\npress accept\n"
         "expect-scene scene_data_save\npress accept\nexpect-scene scene_menu_data\n");
    ASSERT_FALSE(HasFailure());
    const std::optional<Value> saved = g().read_record_file(user_.path() / "SAVE1.NBR");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, g().Nubra) << "the slot holds the game as it stands";
    EXPECT_EQ((*saved)["Time"]["Day"].i(), 7);

    step("quit");
    play(
        "press cancel\nexpect-scene scene_gamemenu\npress down\npress down\npress down\npress accept\n"
        "expect-scene scene_menu_quit\npress down\npress accept\nexpect-scene scene_quit_game\npress accept\n");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(game_->engine.quitting());

    power_on();
    step("the slot loaded");
    play("wait 6100\nexpect-scene scene_menu\npress down\npress accept\nexpect-scene scene_load\npress accept\n");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(g().Nubra, *saved) << "the loaded game is the saved one";
    play("wait 3100\nexpect-scene scene_home\n");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(party_size(), 2);
    EXPECT_EQ(active()["Core"]["Nickname"].s(), "Sprout");
    EXPECT_TRUE(console().err_lines().empty()) << console().err_lines().front();
}

TEST_F(Career, ANewGamePlayedForAWeekIsSavedQuitAndLoadedWhole) {
    day_one();
    if (HasFatalFailure()) return;
    the_rest_of_the_week();
    if (HasFatalFailure()) return;
    saved_quit_and_loaded();
    if (HasFatalFailure()) return;
    if (HasFailure()) ADD_FAILURE() << replay();
    // The road as played, for a look at it: NUBRA_CAREER_SCRIPT=FILE.
    if (const char* file = std::getenv("NUBRA_CAREER_SCRIPT")) std::ofstream(file) << played_;
}

}  // namespace
}  // namespace nubra
