// A party creature fights better or worse by its emotion.
#include <cmath>
#include <string_view>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/party.hpp"

namespace nubra {

using namespace ops;

namespace {

// One emotion's change to the six bonus keys: added to the start value, or, where
// the bit of `sets` is on, put in its place.
struct EmotionRow {
    std::string_view word;
    double hp, atk, def, spd, resolve, rage;
    unsigned sets;  // 1 << key index
};

constexpr unsigned kSetResolve = 1u << 4;
constexpr unsigned kSetRage = 1u << 5;

constexpr EmotionRow kEmotions[] = {
    {"Exultant", +0.2, +0.2, +0.2, +0.2, +50, -50, 0},
    {"Upbeat", 0, +0.2, 0, +0.2, +20, -20, 0},
    {"Content", +0.1, 0, 0, +0.1, +10, -10, 0},
    {"Upset", +0.1, +0.2, 0, -0.1, -10, +20, 0},
    {"Downbeat", -0.2, -0.1, +0.1, -0.2, -40, 0, 0},
    {"Inert", -0.2, -0.2, -0.2, -0.5, -80, -20, 0},
    {"Enraged", -0.3, +0.2, +0.1, +0.2, +50, 100, kSetRage},
    {"Proud", -0.1, +0.2, -0.1, -0.1, +100, +50, 0},
    {"Scared", -0.2, -0.2, 0, +0.2, -50, -50, 0},
    {"Tempered", 0, 0, 0, 0, 100, 0, kSetResolve | kSetRage},
};

const char* const kFactors[] = {"HPBonus", "ATKBonus", "DEFBonus", "SPDBonus"};

}  // namespace

void Global::init_battle_bonus() {
    for (int b = 0; b <= 1; ++b) {
        // Every battle starts from the fresh values: nothing of an earlier one carries over.
        Value& battler = BattlerData[b];
        for (const char* f : kFactors) battler[f] = 1.0;
        battler["ResolveBonus"] = 0;
        battler["RageBonus"] = 0;
        const Value& read = battler;
        if (read["Type"].s() != "Party") continue;

        const Value& slot = read["Slot"];
        if (!whole(slot) || slot.i() < 1 || slot.i() > kPartySlots) {
            console().err("init_battle_bonus: battler " + std::to_string(b) + " names party slot " + shown(slot) +
                          ", not a party slot; no emotion bonus");
            continue;
        }
        const std::string& emotion = peek({"Party", slot.i(), "Core", "Emotion"}).s();
        for (const EmotionRow& row : kEmotions) {
            if (row.word != emotion) continue;
            const double factors[] = {row.hp, row.atk, row.def, row.spd};
            for (int f = 0; f < 4; ++f) battler[kFactors[f]] = 1.0 + factors[f];
            auto amount = [&](const char* key, double v, unsigned bit) {
                int64_t n = std::llround(v);
                battler[key] = (row.sets & bit) ? n : battler[key].i() + n;
            };
            amount("ResolveBonus", row.resolve, kSetResolve);
            amount("RageBonus", row.rage, kSetRage);
            break;
        }
    }
}

}  // namespace nubra
