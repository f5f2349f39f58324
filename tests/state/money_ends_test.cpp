// Money and counts a forged record or table holds at the ends of their numbers:
// every sale, purchase, payment and stack join stops at the end with a line, whole
// money stays whole and exact, and no real becomes a whole number it cannot be.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/console.hpp"
#include "game/care.hpp"
#include "game/global.hpp"
#include "game/items.hpp"
#include "game/melee.hpp"
#include "game/rewards.hpp"
#include "game/shop.hpp"
#include "game/store.hpp"
#include "game/tourney.hpp"
#include "game/venture.hpp"
#include "records/value_print.hpp"
#include "support/world.hpp"

namespace nubra::test {
namespace {

constexpr int64_t kMax = INT64_MAX;
// The bottom end lies one further from zero than the top, so its negation does not fit in an
// int64_t.
constexpr int64_t kMin = INT64_MIN;
// Near the top, where a double no longer tells whole numbers apart.
constexpr int64_t kNearTop = 9223372036854775000;

// The values are row numbers in the items table below, where Nothing is row 0, so rows and names
// must keep the same order. Being unscoped, the names convert to int64_t without a cast.
enum Item : int64_t { kCheap = 1, kDear = 2, kHalf = 3, kVast = 4 };

// Replaces three tables of the fixture world with ones whose numbers lie at the ends of their
// types. Cheap and Half have ordinary prices, to show that normal sums still come out exact.
class MoneyEnds : public ::testing::Test {
protected:
    MoneyEnds() : w(fixture_world()) {
        w.table("items",
                "Label,Uses,Quality,Cost,Value\n"
                "Nothing,1,0,0,0\n"
                "Cheap,1,50,10,500\n"
                "Dear,1,50,9223372036854775807,9223372036854775807\n"
                "Half,1,50,2.5,5.5\n"
                "Vast,1,50,1e308,1e308\n");
        // One quest payment from this row pushes money past the top and rank experience past the
        // bottom.
        w.table("ranks", "Threshold,Cash,EXP\n1000,9223372036854775807,-9223372036854775808\n");
        w.table("species", "Species,Value,Rank\nNil,0,0\nForged,9223372036854775807,1\n");
    }
    // Both accessors ask the world again at each call, so a test that calls w.fresh_state() does
    // not go on using a reference taken before it.
    Global& g() { return w.state(); }
    Value& money() { return g().Nubra["Core"]["Currency"]["Money"]; }
    TestWorld w;
};

// A row with a line expects the first error to begin with it. A row with nullptr expects no error
// at all, so an unwanted warning fails too.
struct Case {
    const char* what;
    Value money_before;
    std::function<void(Global&)> act;
    Value money_after;
    const char* line;  // the start of the line said, or nullptr for none
};

// Doubles just below 2^63 are 1024 apart, so a sum that went through a double could not take
// exactly 500 from kNearTop. The purchase at 1.5 costs 3 * 500 * 1.5 = 2250 and must come off as a
// whole number. Income past the top stops there, whereas a purchase whose price does not fit is
// refused and the money stays.
TEST_F(MoneyEnds, MoneyStopsAtTheEndsAndWholeMoneyStaysExact) {
    const Case cases[] = {
        {"a sale past the top", Value(kMax - 5),
         [](Global& g) {
             // One unit brings 500 where only 5 still fit.
             items::add_item(g, 1, kCheap, 3, "Inventory");
             items::sell_item(g, 1, 1);
         },
         Value(kMax), "sell_item: money stops at 9223372036854775807"},
        {"a sale whose proceeds pass the top", Value(0),
         [](Global& g) {
             // Here the product of units and price already passes the top, before any money is
             // added, and this has a message of its own.
             items::add_item(g, 1, kDear, 2, "Inventory");
             items::sell_item(g, 1, 2);
         },
         Value(kMax), "sell_item: 2 units of item 2 bring more than money can hold"},
        {"a sale of reals past the largest real", Value(1e308),
         [](Global& g) {
             // The total would be infinite as a double, so the money must stop at the largest
             // finite one.
             items::add_item(g, 1, kVast, 2, "Inventory");
             items::sell_item(g, 1, 2);
         },
         Value(1.7976931348623157e308), "sell_item: 2 units of item 4 bring more than money can hold"},
        {"a whole purchase near the top is exact", Value(kNearTop),
         [](Global& g) { EXPECT_TRUE(shop::buy(g, 1, kCheap, 1, false, 1.0)); }, Value(kNearTop - 500), nullptr},
        {"a purchase at half as dear again stays whole", Value(kNearTop),
         [](Global& g) { EXPECT_TRUE(shop::buy(g, 1, kCheap, 3, false, 1.5)); }, Value(kNearTop - 2250), nullptr},
        {"a price past the top buys nothing", Value(kMax),
         [](Global& g) { EXPECT_FALSE(shop::buy(g, 1, kDear, 2, false, 1.0)); }, Value(kMax),
         "The buy screen: 2 units of item 2 cost 9223372036854775807, past what money can hold"},
        {"a half price takes a half", Value(100), [](Global& g) { EXPECT_TRUE(shop::buy(g, 1, kHalf, 1, false, 1.0)); },
         Value(94.5), nullptr},
        {"a meal paid near the top is exact", Value(kNearTop),
         [](Global& g) { EXPECT_TRUE(store::pay(g, Value(store::item_price(g, kCheap)))); }, Value(kNearTop - 500),
         nullptr},
        {"a debt at the bottom pays nothing more", Value(kMin),
         [](Global& g) { EXPECT_FALSE(store::pay(g, Value(1))); }, Value(kMin), nullptr},
        {"a quest paid past the top", Value(kMax - 1), [](Global& g) { EXPECT_TRUE(rewards::pay_quest(g, 1)); },
         Value(kMax), "pay_quest: money stops at 9223372036854775807"},
        {"a supply bought past the top", Value(5000),
         [](Global& g) {
             // Only 1 of the 5 units of Food fits, yet the whole price of 500 is paid.
             g.Nubra["Core"]["Currency"]["Food"] = kMax - 1;
             EXPECT_TRUE(shop::refill(g, "Food", 5));
             EXPECT_EQ(g.Nubra["Core"]["Currency"]["Food"], Value(kMax));
         },
         Value(4500), "The refill: Food stops at 9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.fresh_state();
        money() = c.money_before;
        // Cleared after the state is built and the money set, so that only lines written by the
        // operation are judged.
        console().clear();
        c.act(g());
        EXPECT_EQ(money(), c.money_after);
        const auto errors = console().err_lines();
        if (c.line) {
            // Has to be an ASSERT, because front() on an empty list is undefined. It also ends the
            // test, so later rows do not run after such a failure.
            ASSERT_FALSE(errors.empty());
            // A backward search that starts at position 0 can match only there, which makes this a
            // test for a prefix.
            EXPECT_EQ(errors.front().rfind(c.line, 0), 0u) << errors.front();
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(MoneyEnds, PricesAndCountsOfForgedTablesAndRecordsStopAtTheEnds) {
    EXPECT_EQ(store::adoption_price(g(), 1), kMax);
    EXPECT_EQ(store::depot_price(g(), kDear), kMax);
    // 1e308 is a real far beyond int64_t, and converting it directly would be undefined, so the
    // price must be limited first.
    EXPECT_EQ(store::depot_price(g(), kVast), kMax);
    EXPECT_EQ(shop::cost(g(), kDear, 3, 1.5), Value(kMax));
    // 3 units at 500 and a rate of 1.5 make 2250, while 3 at 5.5 make 16.5 and stay a real.
    // Limiting at the top must not disturb either.
    EXPECT_EQ(shop::cost(g(), kCheap, 3, 1.5), Value(2250));
    EXPECT_EQ(shop::cost(g(), kHalf, 3, 1.0), Value(16.5));
    EXPECT_EQ(shop::proceeds(g(), kDear, 2), Value(kMax));

    // The amount selectors' limits over a stack forged at the bottom end.
    g().Nubra["Inventory"][1] = List{kCheap, kMin, 1, 50, -1};
    // With a unit count of kMin, a plain 99 - kMin would overflow. The limits must still come out
    // as 99 to buy and none to sell.
    EXPECT_EQ(shop::buy_limit(g(), 1, true), 99);
    EXPECT_EQ(shop::sell_limit(g(), 1, true), 0);

    // Rank experience paid at the bottom end.
    g().Nubra["Core"]["RankEXP"] = kMin + 1;
    // Only one step is left above the bottom, and the payment adds kMin to it.
    console().clear();
    EXPECT_TRUE(rewards::pay_quest(g(), 1));
    EXPECT_EQ(g().Nubra["Core"]["RankEXP"], Value(kMin));
    EXPECT_FALSE(console().err_lines().empty());

    // Joining units past the top stops at kMax and writes a line. The rows at the bottom are
    // silent: uses of kMin count as used up, so a unit goes and the next starts with its 1 use,
    // and a stack of kMin units ends up empty.
    struct Stack {
        const char* what;
        Value before;
        std::function<void(Global&)> act;
        Value after;
        bool line;
    } stacks[] = {
        {"units added past the top", List{kCheap, kMax - 1, 1, 50, -1},
         [](Global& g) { items::add_item(g, 1, kCheap, 5, "Inventory"); }, List{kCheap, kMax, 1, 50, -1}, true},
        {"units joined past the top", List{kCheap, kMax - 1, 1, 50, -1},
         [](Global& g) { items::append_item(g, 1, 5, "Inventory"); }, List{kCheap, kMax, 1, 50, -1}, true},
        {"a use below the bottom", List{kCheap, 3, kMin, 50, -1}, [](Global& g) { items::use_item(g, 1, "Inventory"); },
         List{kCheap, 2, 1, 50, -1}, false},
        {"a unit used off a stack at the bottom", List{kCheap, kMin, 1, 50, -1},
         [](Global& g) { items::use_item(g, 1, "Inventory"); }, Global::empty_stack(), false},
        {"a discard below the bottom", List{kCheap, kMin, 1, 50, -1},
         [](Global& g) { items::discard_item(g, 1, 5, "Inventory"); }, Global::empty_stack(), false},
    };
    // These rows share one state, unlike the money rows. That works because each one overwrites
    // slot 1 and looks at nothing else but the console.
    for (const Stack& s : stacks) {
        SCOPED_TRACE(s.what);
        g().Nubra["Inventory"][1] = s.before;
        console().clear();
        s.act(g());
        EXPECT_EQ(g().Nubra["Inventory"][1], s.after);
        EXPECT_EQ(!console().err_lines().empty(), s.line) << ::testing::PrintToString(console().err_lines());
    }
}

// Counts a forged record or table holds at the top: a birthday's year, a venture's
// zone and its minutes, a tourney's rounds stop at the end instead of overflowing.
TEST(ForgedCounts, AgesZonesMinutesAndRoundsStopAtTheEnds) {
    TestWorld w(fixture_world());
    // The Birthday flag sits on row 1, the item number passed to apply_flag() below.
    w.table("items", "Label,Uses,Quality,Cost,Value,Flag\nNothing,1,0,0,0,\nCake,1,50,10,500,Birthday\n");
    w.table("areas", "Label,Rank,Size\nNowhere,1,1\nVast,1,9223372036854775807\n");
    w.table("tourneys", "ID,Title,RecLevel,Count\n9223372036854775807,Cup,1,-9223372036854775808\n");
    Global& g = w.state();

    // One more year would overflow, so the age has to stay where it is.
    g.Nubra["Party"][1]["Core"]["Age"] = kMax;
    care::apply_flag(g, g.N()["Party"][1], 1);
    EXPECT_EQ(g.Nubra["Party"][1]["Core"]["Age"], Value(kMax));

    // Called before the location and zone are set, so that those values are the ones in place when
    // progress() runs.
    g.temp_venture();
    g.TempData["Location"] = 1;
    // The zone equals the size of area 1, both at the top, so neither another step nor the minutes
    // worked out from it may wrap round.
    g.TempData["CurrentZone"] = kMax;
    venture::progress(g);
    EXPECT_EQ(g.TempData["CurrentZone"], Value(kMax));
    EXPECT_EQ(venture::finish_minutes(g), kMax);
    EXPECT_EQ(venture::quit_minutes(g), kMax);

    EXPECT_EQ(melee::drop_chance(kMax), 0);
    // Going down from kMax to kMin, the chance rises from 0 to kMax and stops there.
    EXPECT_EQ(melee::drop_chance(kMin), kMax);

    // The labels hold their count as text, hence std::to_string. A last argument of 1 must give
    // the top end and kMax the bottom end, so the sum is held at both.
    EXPECT_EQ(tourney::labels(g, 0, 1).count, std::to_string(kMax));
    EXPECT_EQ(tourney::labels(g, 0, kMax).count, std::to_string(kMin));
}

}  // namespace
}  // namespace nubra::test
