/*
 * Checks that a Trail, a path into nested dictionaries that is followed many times, gives the same
 * pointer as lookup, which searches from the root. The main test follows a trail once on a fresh
 * record, changes the record in one of many ways and follows the same trail again. The other two
 * cover a path that does not exist at first and one trail used on two records.
 */
#include "core/trail.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/value_print.hpp"

namespace nubra {
namespace {

// Species and Level differ from slot to slot, so a value from the wrong creature shows: slot 2 has
// Species 12 and Level 2. Species comes before Level, which lets a change shift the place of Level
// by erasing the key in front of it.
Value record() {
    Dict party;
    for (int slot = 1; slot <= 3; ++slot)
        party.set(slot, Dict{{"Core", Dict{{"Species", 10 + slot}, {"Level", slot}}}, {"Decay", Dict{{"Hunger", 1}}}});
    return Dict{{"Time", Dict{{"Minute", 0}}}, {"Party", party}};
}

// A trail followed again after each way a record can change must reach what a
// search from the root reaches: the same value, or nothing when the path is gone.
TEST(Trail, FindsWhatASearchFindsAfterEveryKindOfChange) {
    struct Change {
        const char* what;
        std::function<void(Value&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](Value&) {}},
        {"the value written in place", [](Value& r) { r["Party"][2]["Core"]["Level"] = 40; }},
        {"the value turned into a text", [](Value& r) { r["Party"][2]["Core"]["Level"] = "forty"; }},
        {"a key before it erased", [](Value& r) { r["Party"][2]["Core"].dict_mut().erase("Species"); }},
        {"the key erased and written again at the end",
         [](Value& r) {
             r["Party"][2]["Core"].dict_mut().erase("Level");
             r["Party"][2]["Core"]["Level"] = 7;
         }},
        {"the key erased", [](Value& r) { r["Party"][2]["Core"].dict_mut().erase("Level"); }},
        {"its dictionary grown into a larger block",
         [](Value& r) {
             for (int k = 0; k < 40; ++k) r["Party"][2]["Core"]["Extra" + std::to_string(k)] = k;
         }},
        {"the party grown into a larger block",
         [](Value& r) {
             for (int slot = 4; slot <= 40; ++slot) r["Party"][slot] = Dict{{"Core", Dict{}}};
         }},
        {"the creature assigned whole",
         [](Value& r) {
             Value c = r["Party"][2];
             c["Core"]["Level"] = 90;
             r["Party"][2] = c;
         }},
        {"the creature moved away and back",
         [](Value& r) {
             Value c = std::move(r["Party"][2]);
             c["Core"]["Level"] = 50;
             r["Party"][2] = std::move(c);
         }},
        {"the creature moved away", [](Value& r) { Value gone = std::move(r["Party"][2]); }},
        {"its dictionary turned into a number", [](Value& r) { r["Party"][2]["Core"] = 5; }},
        {"the whole record replaced",
         [](Value& r) {
             Value copy = record();
             copy["Party"][2]["Core"]["Level"] = 8;
             r = copy;
         }},
        {"a key renamed through the entries",
         [](Value& r) {
             for (auto& [k, v] : r["Party"][2]["Core"].dict_mut())
                 if (k == Key("Level")) k = Key("Lapsed");
         }},
        {"keys swapped through the entries",
         [](Value& r) {
             // Nothing is added, erased or moved here, only the keys change. In slot 2 the first
             // entry is now Level with 12, so a trail that went by place alone would wrongly give
             // the 2 that was there before.
             for (auto& [k, v] : r["Party"][2]["Core"].dict_mut())
                 k = k == Key("Level") ? Key("Species") : Key("Level");
         }},
    };
    const Path path{"Party", 2, "Core", "Level"};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Value r = record();
        Trail trail{"Party", 2, "Core", "Level"};
        // This first find makes the one after the change a repeated look. Pointers are compared,
        // so an equal value elsewhere in the record would not pass.
        ASSERT_EQ(trail.find(r), lookup(r, path));
        c.apply(r);
        const Value* found = trail.find(r);
        EXPECT_EQ(found, lookup(r, path));
        if (found) {
            EXPECT_EQ(*found, *lookup(r, path));
        }
        // The look just before may have had to find its way anew; what it kept must be right as
        // well.
        EXPECT_EQ(trail.find(r), lookup(r, path)) << "a second look";
    }
}

TEST(Trail, APathMissingAtFirstIsFoundOnceWritten) {
    Value r = record();
    Trail trail{"Party", 7, "Core", "Level"};
    EXPECT_EQ(trail.find(r), nullptr);
    // Writing through [] creates slot 7 and the dictionaries below it, so the earlier miss must
    // not be remembered as final.
    r["Party"][7]["Core"]["Level"] = 3;
    ASSERT_NE(trail.find(r), nullptr);
    EXPECT_EQ(*trail.find(r), Value(3));
}

TEST(Trail, AnotherRootIsSearchedAnew) {
    // Both records have the same shape, so only the 77 tells a value of b from one still taken
    // from a, where Level is 2.
    Value a = record(), b = record();
    b["Party"][2]["Core"]["Level"] = 77;
    Trail trail{"Party", 2, "Core", "Level"};
    EXPECT_EQ(trail.find(a), lookup(a, {"Party", 2, "Core", "Level"}));
    EXPECT_EQ(trail.find(b), lookup(b, {"Party", 2, "Core", "Level"}));
    EXPECT_EQ(*trail.find(b), Value(77));
}

}  // namespace
}  // namespace nubra
