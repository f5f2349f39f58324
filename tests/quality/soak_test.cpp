// Random play: a seeded source presses random buttons (with waits, typing and hard
// times) on whatever screen is shown, through the scripted runner. After every
// command the game must be on a registered scene, no number may be NaN or infinite
// and what changed in the save record must read back equal from its text form.
// A failing seed prints the script that replays it: nubra --headless --seed SEED
// --script FILE.
//
// Every line the game writes on its error stream must be one that random play
// explains (a player's presses make the game refuse something and say so); any
// other fails the seed, and so does a screen the seed stays on for more than its
// share of commands in a row (a screen that cannot be left).
//
// The test command plays a short soak and lists the registered screens it never
// reached. The long soak (scripts/soak.sh) plays many seeds in parallel processes,
// each writing the screens it reached into NUBRA_SOAK_REACHED_DIR; the test
// Soak.LongSoakReachesEveryRegisteredScreen then fails for every screen the game
// registers that no seed reached.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "engine/headless.hpp"
#include "engine/platform.hpp"
#include "engine/script.hpp"
#include "game/game.hpp"
#include "game/quests.hpp"
#include "game/screen_names.hpp"
#include "game/venture.hpp"
#include "records/temp_dir.hpp"
#include "scenes/registry.hpp"

using namespace nubra;

namespace {

namespace fs = std::filesystem;

int env_int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::string env_text(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string key_step(const Key& k) { return "." + k.to_string(); }

// A real number that is NaN or infinite, with its path below `v` ("" for `v`
// itself) in `where`. The path is only built for a find: this runs after every
// command, over every record.
bool bad_number(const Value& v, std::string& where) {
    if (v.is_real() && !std::isfinite(v.r())) {
        where = " is " + serialize(v);
        return true;
    }
    if (v.is_list())
        for (size_t i = 0; i < v.size(); ++i)
            if (bad_number(v.at(i), where)) {
                where = "." + std::to_string(i) + where;
                return true;
            }
    if (v.is_dict())
        for (const auto& [k, child] : v.dict())
            if (bad_number(child, where)) {
                where = key_step(k) + where;
                return true;
            }
    return false;
}

// Checks what changed in a record since the last check: no number in it may be NaN
// or infinite and, for the save record, it must read back equal from its text form.
// Walking and writing whole records after every command cost most of the soak's
// time, so a copy of the record as last checked is kept and only the changed parts
// are looked at. The text form of a dictionary is its keys and its parts' text forms
// in order, so a dictionary whose keys stayed as they were is checked part by part;
// anything else that changed is checked whole. The whole save record is still
// written and read now and then and at the end of every run, as the limits on
// nesting and size apply to the whole text.
class RecordWatch {
public:
    RecordWatch(std::string name, bool round_trip) : name_(std::move(name)), round_trip_(round_trip) {}

    // The fault, with its path, in what changed since the last check.
    std::optional<std::string> changed(const Value& now) {
        std::string where;
        if (!check(now, kept_, where)) return name_ + where;
        return std::nullopt;
    }
    std::optional<std::string> whole(const Value& now) {
        std::string err;
        auto back = deserialize(serialize(now), &err);
        if (!back || *back != now) return name_ + " does not read back equal as a whole: " + err;
        kept_ = now;
        return std::nullopt;
    }

private:
    bool check(const Value& now, Value& kept, std::string& where) const {
        // A dictionary whose keys stay as they were, part by part; from the first key
        // that differs, whole.
        if (now.is_dict() && kept.is_dict() && now.size() == kept.size()) {
            const Dict& d = now.dict();
            auto k = kept.dict_mut().begin();
            auto n = d.begin();
            for (; n != d.end() && n->first == k->first; ++n, ++k)
                if (!check(n->second, k->second, where)) {
                    where = key_step(n->first) + where;
                    return false;
                }
            if (n == d.end()) return true;
        }
        if (now == kept) return true;
        if (bad_number(now, where)) return false;
        if (round_trip_) {
            std::string err;
            auto back = deserialize(serialize(now), &err);
            if (!back || *back != now) {
                where = " does not read back equal" + (err.empty() ? std::string() : ": " + err);
                return false;
            }
        }
        kept = now;
        return true;
    }
    std::string name_;
    bool round_trip_;
    Value kept_;
};

// The records of one running game, watched.
struct GameWatch {
    RecordWatch nubra{"Nubra", true};
    RecordWatch tavik{"Tavik", false};
    RecordWatch temp{"TempData", false};
    RecordWatch battlers{"BattlerData", false};
};

std::optional<std::string> check_game(Game& g, GameWatch& w) {
    std::string stem = g.engine.current_stem();
    if (!g.engine.quitting() && !g.engine.has_scene(stem)) return "shown scene '" + stem + "' is not registered";
    for (auto [watch, v] : {std::pair<RecordWatch*, const Value*>{&w.nubra, &g.global.Nubra},
                            {&w.tavik, &g.global.Tavik},
                            {&w.temp, &g.global.TempData},
                            {&w.battlers, &g.global.BattlerData}})
        if (auto e = watch->changed(*v)) return e;
    return std::nullopt;
}

// One unit of `id` as the game fills a stack of it.
std::string stack_of(const Game& g, int64_t id) {
    const Table& items = g.global.table("items");
    if (!items.has_row(id)) return "[-1, 0, 0, 100, -1]";
    const Value& row = items.row(id);
    return serialize(List{id, 1, row["Uses"].i(), row["Quality"].i(), -1});
}

// An item stack of a random row of the items table.
std::string random_stack(const Game& g, std::mt19937_64& gen) {
    const size_t rows = g.global.table("items").size();
    if (rows == 0) return "[-1, 0, 0, 100, -1]";
    return stack_of(g, int64_t(std::uniform_int_distribution<size_t>(0, rows - 1)(gen)));
}

// The hard times of outings, the home's stores and the town, which roads name too:
// a leader out of energy, a full pouch, carton or party, something in the first
// creature's paws, a keeper of a higher rank (more areas on the map, some that ask
// for an ability), the goods the held deliveries ask for in the stock, an active
// creature old enough to evolve or one of the dolls the store upgrades, money
// enough for the upgrade. What is set is written out in full, so that the script
// replays it.
enum class Hard { LowEnergy, FullPouch, FullCarton, FullParty, HeldItem, Rank, DeliveryGoods, Grown, Doll, Rich };

std::vector<std::string> hard_time_of(const Game& g, std::mt19937_64& gen, Hard k) {
    std::vector<std::string> lines;
    const Value& n = g.global.Nubra;
    const int64_t active = n["Core"]["Active"].i();
    const std::string active_core = "set Nubra.Party." + std::to_string(active) + ".Core.";
    if (k == Hard::Grown) {
        // The active creature grown to where its kind evolves at the special place.
        if (active > 0)
            lines.push_back(active_core + "Level " + std::to_string(std::uniform_int_distribution<int>(8, 30)(gen)));
    } else if (k == Hard::Doll) {
        // The active creature one of the dolls the store's upgrade serves.
        if (active > 0)
            lines.push_back(active_core + "Species " +
                            std::to_string(std::uniform_int_distribution<int>(147, 151)(gen)));
    } else if (k == Hard::Rank) {
        lines.push_back("set Nubra.Core.Rank " + std::to_string(std::uniform_int_distribution<int>(1, 10)(gen)));
    } else if (k == Hard::DeliveryGoods) {
        int free = 1;
        for (int q = 1; q <= 5; ++q) {
            const Value& quest = n["Quests"][q];
            if (quest["ID"].i() != quests::kDelivery) continue;
            while (free <= 50 && n["Inventory"][free].at(0).i() != -1) ++free;
            if (free > 50) break;
            lines.push_back("set Nubra.Inventory." + std::to_string(free++) + " " + stack_of(g, quest["Target"].i()));
        }
    } else if (k == Hard::HeldItem) {
        // Something in the first creature's paws.
        if (n["Party"][1]["Core"]["Species"].i() != -1)
            lines.push_back("set Nubra.Party.1.Core.HeldItem " + random_stack(g, gen));
    } else if (k == Hard::LowEnergy) {
        // Out of energy on an outing (its leader and partner), else at home.
        const Value* party = g.global.TempData.find("Party");
        for (const char* role : {"Leader", "Partner"})
            if (party && party->is_dict() && (*party)[role].has("Energy"))
                lines.push_back(std::string("set global.TempData.Party.") + role + ".Energy 1");
        if (lines.empty()) lines.push_back("set Nubra.Party.1.Decay.Energy 1.0");
    } else if (k == Hard::FullPouch) {
        for (int s = 1; s <= 10; ++s)
            if (n["Pouch"][s].at(0).i() == -1)
                lines.push_back("set Nubra.Pouch." + std::to_string(s) + " " + random_stack(g, gen));
    } else if (k == Hard::FullCarton) {
        const Table& species = g.global.table("species");
        for (int s = 1; s <= 10 && species.size() > 0; ++s)
            if (n["Carton"][s]["ID"].i() == -1) {
                auto id = std::uniform_int_distribution<size_t>(0, species.size() - 1)(gen);
                lines.push_back("set Nubra.Carton." + std::to_string(s) + " {\"ID\": " + std::to_string(id) +
                                ", \"EggType\": 0}");
            }
    } else if (k == Hard::Rich) {
        lines.push_back("set Nubra.Core.Currency.Money 20000");  // enough for the store's upgrade
    } else {
        // Every empty slot takes a copy of the first creature, each with a token of its own.
        const Value* first = nullptr;
        for (int s = 1; s <= 20 && !first; ++s)
            if (n["Party"][s]["Core"]["Species"].i() != -1) first = &n["Party"][s];
        for (int s = 1; s <= 20 && first; ++s)
            if (n["Party"][s]["Core"]["Species"].i() == -1) {
                Value copy = *first;
                copy["Core"]["Token"] = std::uniform_int_distribution<int64_t>(1'000'000'000, 5'294'967'295)(gen);
                lines.push_back("set Nubra.Party." + std::to_string(s) + " " + serialize(copy));
            }
    }
    if (lines.empty()) lines.push_back("wait 16");  // already full, or nothing to copy
    return lines;
}

// A hard time drawn at random: one of the above, or one for the first creature, so
// that illness, injury, starving, sleep, dying and death are reached too.
std::vector<std::string> hard_time(const Game& g, std::mt19937_64& gen) {
    static const char* creature[] = {"set Nubra.Party.1.Decay.Hunger -199.0", "set Nubra.Party.1.Core.Status 1",
                                     "set Nubra.Party.1.Core.Status 3",       "set Nubra.Party.1.Decay.Energy 1.0",
                                     "set Nubra.Party.1.Decay.Mood 10.0",     "set Nubra.Time.Hour 23",
                                     "set Nubra.Party.1.Core.Status 9"};
    constexpr int kCreature = int(std::size(creature));
    const int k = std::uniform_int_distribution<int>(0, kCreature + int(Hard::Rich))(gen);
    if (k < kCreature) return {creature[k]};
    return hard_time_of(g, gen, Hard(k - kCreature));
}

// What a seed plays with: how often it presses each button (so that some seeds go
// deep into menus and others keep backing out), the platform and, for some, an
// earlier device's memory beside the saves.
struct SoakStyle {
    std::vector<double> weights;  // of the buttons below
    std::string platform = GameOptions().platform;
    bool memory_file = false;

    explicit SoakStyle(uint64_t seed) {
        std::mt19937_64 gen(seed * 104729 + 3);
        std::exponential_distribution<double> weight(1.0);
        for (int b = 0; b < 8; ++b) weights.push_back(weight(gen));
        if (seed % 7 == 0) platform = "Android";
        memory_file = seed % 5 == 0;
    }
};

// Roads a player who knows the game takes from the home screen by the play menu (the
// icon row's third), each to an activity; random play goes on from where it ends.
// "(n)" is n presses of the button before it, n drawn from 0 to 3; a hard time's
// name sets it up before the road (a creature grown enough to evolve, a doll for
// the upgrade, money for it, a full party, a full pouch, the goods a delivery asks,
// a higher rank with more areas).
const char* const kRoads[] = {
    // battles: a spar, a tourney, a melee alone or with a partner
    "battle;accept;accept;accept",
    "battle;down;accept;accept;accept",
    "battle;down;down;accept;accept;accept;accept;accept;wait 3100",
    "pouch;battle;down;down;accept;down;accept;accept;right;accept;accept;accept;accept;wait 3100",
    // a venture to an area of the map, alone or with a partner, or the area's page
    "travel;down;accept;right(n);accept;accept;accept;down;accept;accept;wait 3100",
    "pouch;travel;down;accept;right(n);accept;accept;down;accept;accept;right;accept;accept;accept;wait 3100",
    "travel;down;accept;right(n);accept;down;accept",
    "rank;travel;down;accept;right(n);accept;accept;accept;down;accept;accept;wait 3100",
    // home services; the special place: evolution, a seal, a call back, an
    // adoption, the depot, the upgrade
    "travel;accept;wait 2100;down(n);accept",
    "grown;travel;down;down;accept;accept;wait 2100;accept;accept",
    "party;travel;down;down;accept;down;accept;wait 2100;accept;accept",
    "travel;down;down;accept;down;accept;wait 2100;down;accept",
    "travel;down;down;accept;down;down;accept;wait 2100;down(n);accept;down(n);accept;accept",
    "doll;rich;travel;down;down;accept;down;down;accept;wait 2100;down;down;accept;right(n);accept;accept",
    // the quest board, and the quests held
    "quest;down;accept;right(n);accept;accept",
    "goods;quest;accept;down(n);accept;down(n);accept;wait 2100",
};

// The commands of one road of kRoads.
std::vector<std::string> road_commands(const Game& g, std::string_view road, std::mt19937_64& gen) {
    static const std::pair<std::string_view, Hard> kHard[] = {
        {"grown", Hard::Grown},     {"doll", Hard::Doll},           {"rich", Hard::Rich}, {"party", Hard::FullParty},
        {"pouch", Hard::FullPouch}, {"goods", Hard::DeliveryGoods}, {"rank", Hard::Rank}};
    std::vector<std::string> out, menu{"press up", "press right", "press right", "press accept"};
    bool in_menu = false;
    for (size_t at = 0; at < road.size();) {
        size_t end = std::min(road.find(';', at), road.size());
        std::string step(road.substr(at, end - at));
        at = end + 1;
        bool hard = false;
        for (const auto& [name, k] : kHard)
            if (step == name) {
                for (std::string& line : hard_time_of(g, gen, k)) out.push_back(std::move(line));
                hard = true;
            }
        if (hard) continue;
        if (!in_menu) {
            out.insert(out.end(), menu.begin(), menu.end());
            in_menu = true;
        }
        if (step == "battle" || step == "travel" || step == "quest") {
            const int downs = step == "battle" ? 2 : step == "travel" ? 3 : 1;
            out.insert(out.end(), size_t(downs), "press down");
            out.push_back("press accept");
            continue;
        }
        if (step.rfind("wait", 0) == 0) {
            out.push_back(step);
            continue;
        }
        int times = 1;
        if (step.size() > 3 && step.substr(step.size() - 3) == "(n)") {
            step.resize(step.size() - 3);
            times = std::uniform_int_distribution<int>(0, 3)(gen);
        }
        out.insert(out.end(), size_t(times), "press " + step);
    }
    return out;
}

// The title menu and the screens of a new game, up to the home screen.
bool new_game_screen(std::string_view stem) {
    for (std::string_view s : {stem::kMenu, stem::kMode, stem::kSlot, stem::kVersion, stem::kPlayer, stem::kNickname,
                               stem::kStarter, stem::kStarterSelectFree, stem::kVillage, stem::kReady})
        if (stem == s) return true;
    return false;
}

// The next random commands: mostly buttons (now and then the same one a few times
// over, to walk along a list), sometimes waits long enough for timers, sometimes
// text for name screens, now and then hard times, the boot's reset chord or a road
// a few entries deep into the menus.
// How a player who has been on one screen a long while presses, whatever the seed's
// style: first backing out (sweeps along the screen each way with a cancel at every
// step, which a random walk along a long row would take thousands of presses to
// make), then trying every entry (to the top, then an accept at every step down and
// along). Each step waits a second, for a screen that moves on in its own time (a
// fight's strikes).
enum class Restless { No, BackingOut, TryingAll };
constexpr int kSweepSteps = 25;  // steps along each way
constexpr int kBackingOutAfter = 150, kTryingAllAfter = 400;
// The commands from the first on a screen to the last entry tried: the backing out's
// sweep (three commands a step, four ways), then trying all (to the top and the left,
// then three a step, two ways). A screen is stuck only once all of it has been played.
constexpr int kRestlessRoad = kBackingOutAfter + 4 * 3 * kSweepSteps + 2 * kSweepSteps + 2 * 3 * kSweepSteps;

std::vector<std::string> random_commands(const Game& g, const SoakStyle& style, Restless restless,
                                         std::mt19937_64& gen) {
    static const char* buttons[] = {
        "up", "down", "left", "right", "accept", "cancel", "keyboard_accept", "keyboard_cancel"};
    if (restless == Restless::BackingOut) {
        std::vector<std::string> sweep;
        for (const char* along : {"press left", "press right", "press up", "press down"})
            for (int step = 0; step < kSweepSteps; ++step)
                sweep.insert(sweep.end(), {"press cancel", along, "wait 1000"});
        return sweep;
    }
    if (restless == Restless::TryingAll) {
        std::vector<std::string> sweep(kSweepSteps, "press up");
        sweep.insert(sweep.end(), kSweepSteps, "press left");
        for (const char* along : {"press down", "press right"})
            for (int step = 0; step < kSweepSteps; ++step)
                sweep.insert(sweep.end(), {"press accept", along, "wait 1000"});
        return sweep;
    }
    std::uniform_int_distribution<int> kind(0, 99);
    int k = kind(gen);
    const std::string stem = g.engine.current_stem();
    const bool at_home = stem == stem::kHome || stem == stem::kHomePlayer;
    if (stem == stem::kHome && k < 10)
        return road_commands(g, kRoads[std::uniform_int_distribution<size_t>(0, std::size(kRoads) - 1)(gen)], gen);
    if ((stem == stem::kMeleeMenu || stem == stem::kVentureMenu) && k < 10) {
        // Between fights: the team's status pages or its items.
        std::vector<std::string> road(size_t(std::uniform_int_distribution<int>(1, 2)(gen)), "press down");
        road.push_back("press accept");
        road.insert(road.end(), size_t(std::uniform_int_distribution<int>(0, 2)(gen)), "press down");
        road.push_back("press accept");
        return road;
    }
    if (stem == stem::kVentureRecruit && k < 40) {
        // A quest that asks for an egg of the creature just beaten, run by this
        // venture (a held one, else the board's first offer taken into the first
        // slot): the recruit screen hands its egg over.
        const Value& n = g.global.Nubra;
        const Value* met = g.global.TempData.find("Encounter");
        if (met && met->is_dict() && (*met)["Type"].s() != "Invader" && met->has("Species")) {
            int slot = 1;
            while (slot <= 5 && n["Quests"][slot]["ID"].i() == -1) ++slot;
            Value quest = slot <= 5 ? n["Quests"][slot] : n["Tray"]["Quests"][1];
            if (slot > 5) slot = 1;
            if (quest.is_dict() && quest["ID"].i() != -1) {
                quest["ID"] = venture::kQuestEgg;
                quest["Target"] = (*met)["Species"].i();
                return {"set Nubra.Quests." + std::to_string(slot) + " " + serialize(quest),
                        "set global.TempData.Quest.isActive true",
                        "set global.TempData.Quest.Slot " + std::to_string(slot)};
            }
        }
    }
    if (stem == stem::kNicknameGame && k < 30) return {"type Pip", "press keyboard_accept"};  // the starter's name
    if (stem == stem::kBattleTourney && k < 5) {
        // A tourney at its last round, so that its cup can be won.
        const Table& cups = g.global.table("tourneys");
        if (cups.has_row(g.global.Select) && g.global.BattlerData.has("Progress"))
            return {"set global.BattlerData.Progress " + std::to_string(cups.cell(g.global.Select, "Count").i())};
    }
    if ((at_home && k < 25) || k == 99) {
        // A player who knows where things are: at home one of the four menus of the
        // icon row, then (as anywhere now and then) a few entries deep, each step
        // along its list by a few presses and accepted.
        std::vector<std::string> road;
        if (at_home) {
            road.push_back("press up");
            road.insert(road.end(), size_t(std::uniform_int_distribution<int>(0, 3)(gen)), "press right");
            road.push_back("press accept");
        }
        for (int depth = std::uniform_int_distribution<int>(1, 4)(gen); depth > 0; --depth) {
            const char* along = std::uniform_int_distribution<int>(0, 2)(gen) == 0 ? "press right" : "press down";
            road.insert(road.end(), size_t(std::uniform_int_distribution<int>(0, 4)(gen)), along);
            road.push_back("press accept");
            if (std::uniform_int_distribution<int>(0, 2)(gen) == 0) road.push_back("wait 2100");  // an arrival
        }
        return road;
    }
    if (k < 30 && new_game_screen(stem)) {
        // A player starting a game mostly goes on: a name typed where one is asked.
        if (stem == stem::kNickname) return {"type Pip", "press keyboard_accept"};
        if (k < 5) return {"press down", "press accept"};  // the other road: an import, a second slot
        return {"press accept"};
    }
    if (stem == stem::kVenture && k < 85) {
        // On a venture's walk a player mostly watches it go on.
        return {"wait " + std::to_string(std::uniform_int_distribution<int>(1000, 6000)(gen))};
    }
    if (k < 70) {
        std::discrete_distribution<int> pick(style.weights.begin(), style.weights.end());
        std::string press = std::string("press ") + buttons[pick(gen)];
        int times = k < 60 ? 1 : std::uniform_int_distribution<int>(2, 4)(gen);
        return std::vector<std::string>(size_t(times), press);
    }
    if (k < 92) return {"wait " + std::to_string(std::uniform_int_distribution<int>(16, 4500)(gen))};
    if (k < 96) {
        static const char* names[] = {"Pip", "", "../x", "CON", "a b", "Zed"};
        return {std::string("type ") + names[std::uniform_int_distribution<int>(0, 5)(gen)]};
    }
    if (k < 98) return hard_time(g, gen);
    return {"hold accept", "hold cancel", "wait 4100", "release accept", "release cancel"};
}

// An earlier device's memory file, as the new game's import reads it.
constexpr const char* kMemoryFile =
    "[Data]\nPet1Kind = 2\nPet1Sex = 1\nPet1Shape = 0\nPet1Level = 12\nPet1Exp = 55\nPet1Temper = 3\n"
    "Pet1BornDay = 3\nPet1BornMonth = 2\nPet1Mood = 120\nPet1Bond = 90\nPet2Kind = 9\nPet2Sex = 0\n"
    "Pet2Shape = 1\nPet2Level = 7\nPet2Exp = 0\nPet2Temper = 0\nPet2BornDay = 1\nPet2BornMonth = 1\n"
    "Pet2Mood = 40\nPet2Bond = 60\n";

// The error lines random play explains, each with what makes the game say it: a
// line that begins and ends so (anything between). A line matching none is a fault
// of the game or of its tables.
struct Explained {
    std::string_view begins, ends;
    const char* why;
    bool matches(std::string_view line) const {
        return line.size() >= begins.size() + ends.size() && line.substr(0, begins.size()) == begins &&
               line.substr(line.size() - ends.size()) == ends;
    }
};
constexpr Explained kExplained[] = {
    {"No saved data!", "", "a load of an empty slot, or a call-back under a name no file holds"},
    {"Creature file: \"", "\" is not a plain file name",
     "a name typed on the naming screen (\"\", \"../x\", \"CON\") that no file may have"},
    {"The buy screen: slot ", "; nothing bought",
     "a hard time that fills the stock (the goods a delivery asks) while the buy screen is open"},
    {"Creature file ", " holds a creature sealed earlier; this one is not sealed",
     "a second creature of one nickname sealed (every seed names its starter Pip)"},
};

// The first error line since `seen` that no entry explains; `seen` moves past them.
std::optional<std::string> unexplained_error(size_t& seen) {
    const auto& lines = console().lines();
    for (; seen < lines.size(); ++seen) {
        if (lines[seen].stream != Console::Stream::Err) continue;
        bool known = false;
        for (const Explained& e : kExplained) known = known || e.matches(lines[seen].text);
        if (!known) return "the game said what random play does not explain: " + lines[seen].text;
    }
    return std::nullopt;
}

// The screen a seed stays on, and for how many commands in a row: more than its
// share (a quarter of the seed's turns, never fewer than the restless road) is a screen that cannot
// be left. Every switch counts as leaving, also one that comes back within the same
// command (a long wait through a fight and back). Past 150 the player is restless:
// a seed whose buttons rarely leave a screen (one that mostly presses down at the
// foot of a list, or right past the pair it chose) then backs out, and past 400
// tries every entry.
class StayWatch {
public:
    explicit StayWatch(int presses) : limit_(std::max(kRestlessRoad, presses / 4)) {}
    Restless restless() const {
        return in_a_row_ > kTryingAllAfter    ? Restless::TryingAll
               : in_a_row_ > kBackingOutAfter ? Restless::BackingOut
                                              : Restless::No;
    }
    void switched() { in_a_row_ = 0; }
    std::optional<std::string> after_command(const std::string& stem) {
        in_a_row_ = stem == stem_ ? in_a_row_ + 1 : 1;
        stem_ = stem;
        if (in_a_row_ <= limit_) return std::nullopt;
        return "stuck on " + stem + " for " + std::to_string(in_a_row_) + " commands in a row, more than " +
               std::to_string(limit_);
    }

private:
    int limit_;
    std::string stem_;
    int in_a_row_ = 0;
};

struct SoakResult {
    std::optional<std::string> failure;
    std::string script;
    int commands = 0;
};

// Plays `presses` random turns for one seed. When the player quits, the device is
// switched on again on the same saves (the script then goes on in a new run, as a
// player would start the game again).
SoakResult soak(uint64_t seed, int presses, std::set<std::string>& reached) {
    constexpr int kWholeEvery = 256;  // turns between checks of the whole record
    SoakResult out;
    const SoakStyle style(seed);
    test::TempDir dir;
    if (style.memory_file) dir.write("memory.tvk", kMemoryFile);
    GameOptions o;
    o.res_root = engine::find_res_root("");
    o.user_dir = dir.path();
    o.platform = style.platform;
    rng().seed(seed);
    rng().clear_script();
    std::mt19937_64 gen(seed * 7919 + 1);
    auto backend = std::make_unique<engine::HeadlessBackend>();
    std::unique_ptr<Game> game;
    std::unique_ptr<engine::ScriptRunner> runner;
    StayWatch stay(presses);
    auto power_on = [&] {
        runner.reset();
        game.reset();
        game = std::make_unique<Game>(*backend, o);
        game->engine.add_scene_listener([&reached, &stay](const std::string& stem) {
            reached.insert(stem);
            stay.switched();
        });
        game->start(register_scenes);
        runner = std::make_unique<engine::ScriptRunner>(game->engine, dir.path());
        bind_game_values(*runner, *game);
    };
    power_on();
    GameWatch watch;
    size_t seen_lines = 0;
    auto fail = [&](std::string why) {
        out.failure = std::move(why);
        return out;
    };
    for (int turn = 0; turn < presses; ++turn) {
        for (const std::string& cmd : random_commands(*game, style, stay.restless(), gen)) {
            out.script += cmd + "\n";
            ++out.commands;
            if (runner->run_line(cmd, out.commands) >= 0) return fail("the runner stopped at: " + cmd);
            if (auto e = check_game(*game, watch)) return fail(*e);
            if (auto e = unexplained_error(seen_lines)) return fail(*e);
            if (auto e = stay.after_command(game->engine.current_stem())) return fail(*e);
        }
        bool quit = game->engine.quitting();
        if (quit || turn % kWholeEvery == kWholeEvery - 1 || turn == presses - 1)
            if (auto e = watch.nubra.whole(game->global.Nubra)) return fail(*e);
        if (quit) {
            out.script += "# the game quit; the next lines play a new run on the same saves\n";
            power_on();
        }
    }
    return out;
}

// Every screen a game registers, from a game switched on in a scratch folder.
std::vector<std::string> registered_stems() {
    test::TempDir dir;
    GameOptions o;
    o.res_root = engine::find_res_root("");
    o.user_dir = dir.path();
    engine::HeadlessBackend backend;
    Game game(backend, o);
    game.start(register_scenes);
    return game.engine.scene_stems();
}

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += " " + n;
    return s;
}

// The watch sees a change deep in a record that it last saw whole, and names it.
TEST(Soak, TheWatchCatchesWhatChangedWithItsPath) {
    RecordWatch watch("Nubra", true);
    Value record = Dict{{"Core", Dict{{"Money", 10}}}, {"Party", Dict{{1, Dict{{"Hunger", 50.0}}}}}};
    ASSERT_FALSE(watch.changed(record));
    record["Party"][1]["Hunger"] = std::nan("");
    EXPECT_EQ(watch.changed(record).value_or(""), "Nubra.Party.1.Hunger is nan");
    record["Party"][1]["Hunger"] = 40.0;
    record["Party"][2] = Dict{{"Energy", -HUGE_VAL}};  // a new key: the part is looked at whole
    EXPECT_EQ(watch.changed(record).value_or(""), "Nubra.Party.2.Energy is -inf");
    record["Party"].dict_mut().erase(2);
    EXPECT_FALSE(watch.changed(record));
    EXPECT_FALSE(watch.whole(record));
}

// What a player's presses explain passes; any other error line fails, once, and a
// screen held past its share of commands fails as stuck.
TEST(Soak, UnexplainedErrorLinesAndStuckScreensFailTheSeed) {
    console().set_echo(false);
    console().clear();
    size_t seen = 0;
    console().err("No saved data!");
    console().out("Saving dreams...");
    console().err("Creature file: \"../x\" is not a plain file name");
    EXPECT_FALSE(unexplained_error(seen));
    console().err("sell_item: money stops at 9223372036854775807");
    console().err("No saved data!");
    EXPECT_EQ(unexplained_error(seen).value_or(""),
              "the game said what random play does not explain: sell_item: money stops at 9223372036854775807");
    ++seen;
    EXPECT_FALSE(unexplained_error(seen)) << "each line is reported once";
    console().clear();
    console().set_echo(true);

    StayWatch stay(4000);  // a share of 1000 commands in a row
    for (int n = 0; n < 1000; ++n) ASSERT_FALSE(stay.after_command(n % 100 == 99 ? "scene_menu" : "scene_home"));
    for (int n = 0; n < 1000; ++n) ASSERT_FALSE(stay.after_command("scene_shop_buy"));
    stay.switched();  // away and back within one command
    for (int n = 0; n < 1000; ++n) ASSERT_FALSE(stay.after_command("scene_shop_buy"));
    EXPECT_EQ(stay.restless(), Restless::TryingAll);
    EXPECT_EQ(stay.after_command("scene_shop_buy").value_or(""),
              "stuck on scene_shop_buy for 1001 commands in a row, more than 1000");

    // A short seed's share still lets the restless player back out and try every
    // entry first (a melee's menu is left only by its first entry, after the backing
    // out's whole sweep).
    StayWatch short_seed(2000);
    for (int n = 0; n < kRestlessRoad; ++n) ASSERT_FALSE(short_seed.after_command("scene_melee_menu")) << n;
    EXPECT_TRUE(short_seed.after_command("scene_melee_menu"));
}

TEST(Soak, RandomPlayKeepsTheGameWhole) {
    console().set_echo(false);
    // Seven seeds: one of them on Android, one with an earlier device's memory.
    const int presses = env_int("NUBRA_SOAK_PRESSES", 400);
    const int seeds = env_int("NUBRA_SOAK_SEEDS", 7);
    const int first = env_int("NUBRA_SOAK_FIRST_SEED", 1);
    std::string replay_dir = env_text("NUBRA_SOAK_REPLAY_DIR");
    if (replay_dir.empty()) replay_dir = ::testing::TempDir();
    std::set<std::string> reached;
    long commands = 0;
    for (int s = first; s < first + seeds; ++s) {
        SoakResult r = soak(uint64_t(s), presses, reached);
        commands += r.commands;
        if (r.failure) {
            const std::string base = (fs::path(replay_dir) / ("soak-seed-" + std::to_string(s))).string();
            std::ofstream(base + ".script") << r.script;
            const SoakStyle style{uint64_t(s)};
            std::string options = " --platform " + style.platform;
            if (style.memory_file) {
                // The saves' folder as the seed began, for the replay to play in.
                fs::create_directories(base + ".data");
                std::ofstream(base + ".data/memory.tvk") << kMemoryFile;
                options += " --data-dir " + base + ".data";
            }
            ADD_FAILURE() << "seed " << s << ": " << *r.failure << "\nreplay: nubra --headless --seed " << s << options
                          << " --script " << base << ".script";
        }
        console().clear();
    }
    std::vector<std::string> never;
    for (const std::string& stem : registered_stems())
        if (!reached.count(stem)) never.push_back(stem);
    std::printf("soak: %d seeds from %d, %ld commands, %zu screens reached, %zu registered screens never reached:%s\n",
                seeds, first, commands, reached.size(), never.size(), joined(never).c_str());
    if (std::string dir = env_text("NUBRA_SOAK_REACHED_DIR"); !dir.empty()) {
        std::ofstream list(fs::path(dir) / ("reached-" + std::to_string(first) + ".txt"));
        for (const std::string& stem : reached) list << stem << "\n";
        ASSERT_TRUE(list.good()) << "could not write the reached screens into " << dir;
    }
}

// The long soak's own check, over what every process of it reached (only when
// NUBRA_SOAK_REACHED_DIR names their folder).
TEST(Soak, LongSoakReachesEveryRegisteredScreen) {
    const std::string dir = env_text("NUBRA_SOAK_REACHED_DIR");
    if (dir.empty()) GTEST_SKIP() << "only for the long soak (scripts/soak.sh)";
    console().set_echo(false);
    std::set<std::string> reached;
    int lists = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("reached-", 0) != 0) continue;
        ++lists;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) reached.insert(line);
    }
    ASSERT_GT(lists, 0) << "no soak wrote its reached screens into " << dir;
    std::vector<std::string> never;
    for (const std::string& stem : registered_stems())
        if (!reached.count(stem)) never.push_back(stem);
    EXPECT_TRUE(never.empty()) << never.size() << " registered screens never reached:" << joined(never);
}

}  // namespace
