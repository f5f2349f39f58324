// The record of a late game, for the save and load benchmarks.
#pragma once

#include <string>

#include "game/global.hpp"

namespace nubra::bench {

// A late game: 20 creatures with every field set, a full inventory, quests taken.
inline Value full_save() {
    Value n = Global::default_nubra();
    for (int slot = 1; slot <= 20; ++slot) {
        Value& c = n["Party"][slot];
        c["Core"]["Token"] = int64_t{1000000000} + slot * 7919;
        c["Core"]["Owner"] = int64_t{4123456789};
        c["Core"]["Species"] = 10 + slot;
        c["Core"]["Nickname"] = "Creature no. " + std::to_string(slot);
        c["Core"]["Age"] = 300.375 + slot;
        c["Core"]["Level"] = 40 + slot;
        c["Core"]["EXP"] = 123 * slot;
        c["Core"]["HeldItem"] = List{5, 3, 2, 100, -1};
        c["Core"]["Emotion"] = "Content";
        for (const char* need : {"Hunger", "Energy", "Mood", "Bond", "Stress", "Spirit", "Fun", "Duty"})
            c["Decay"][need] = 87.5 + slot;
        for (int m = 1; m <= 20; m += 3) c["Records"]["Medals"][m] = true;
        for (int other = 1; other <= 20; ++other) n["Relations"][slot][other]["Bond"] = (slot * other) % 200;
    }
    for (int s = 1; s <= 50; ++s) n["Inventory"][s] = List{s, 10, 1, 100, -1};
    for (int q = 1; q <= 5; ++q) n["Quests"][q]["ID"] = q;
    n["Core"]["Daily"]["Areas"] = List{"3", "17", "22"};
    return n;
}

}  // namespace nubra::bench
