/*
 * Checks the operations on item stacks: adding, appending, using, selling, discarding and
 * clearing. Most checks are rows of a table, each with a stack before, an operation on it and the
 * stack, money and console output expected after. Two functions build the rows and one test runs
 * them all, each on a fresh state, and also compares the rest of the record to catch stray writes.
 * Two further tests cover what a single row can't show: that emptied stacks do not share a value,
 * and that money with a fraction keeps it.
 */
#include <functional>

#include "state/state_fixture.hpp"

namespace nubra::test {
namespace {

// A stack lists the item, the units, the uses left in the top unit and the quality, followed by a
// fifth number that stays -1 throughout these cases. An empty one has item -1 and quality 100, not
// zeros, so a list of zeros would not compare equal.
const Value kEmpty = List{-1, 0, 0, 100, -1};

// The last three fields have defaults, so a row that leaves them out expects no money, no output
// and no error line. The output must match line for line, while for errors only their presence
// counts.
struct StackCase {
    const char* name;
    const char* mode;  // the collection the stack lies in
    Value before;
    std::function<void(Global&)> op;  // works on slot 3 of that collection
    Value after;
    int64_t money_gain = 0;
    std::vector<std::string> out = {};
    bool error = false;  // a line on the error stream
};

class ItemStacks : public StateTest {};

// The cases work on the fixture's items. Item 1 (Berry): 1 use, quality 50, sells for
// 10. Item 2 (Tonic): 3 uses, quality 80, sells for 40.

// Adding units to a stack and using them.
std::vector<StackCase> adding_and_using() {
    // Uses count down within the top unit first. With 3 uses to a unit, {2, 3, 2} becomes {2, 3,
    // 1}, and the next use takes a unit and opens a new one, giving {2, 2, 3}. From {2, 1, 1} no
    // unit is left and the slot becomes kEmpty. Adding 2 to {2, 4, 1} gives {2, 6, 3}: the opened
    // unit is full again. Refused additions leave the slot as it was and write an error line, but
    // using an empty stack is silent.
    return {
        {"add to an empty stock slot",
         "Inventory",
         kEmpty,
         [](Global& g) { items::add_item(g, 3, 2, 5, "Inventory"); },
         List{2, 5, 3, 80, -1},
         0,
         {"Added to Item Stock!"}},
        {"add to an empty pouch slot",
         "Pouch",
         kEmpty,
         [](Global& g) { items::add_item(g, 3, 1, 1, "Pouch"); },
         List{1, 1, 1, 50, -1},
         0,
         {"Added to Item Pouch!"}},
        {"add onto the same item refills the top unit",
         "Inventory",
         List{2, 4, 1, 80, -1},
         [](Global& g) { items::add_item(g, 3, 2, 2, "Inventory"); },
         List{2, 6, 3, 80, -1},
         0,
         {"Added to Item Stock!"}},
        {"add into a slot holding another item is refused",
         "Inventory",
         List{1, 4, 1, 50, -1},
         [](Global& g) { items::add_item(g, 3, 2, 2, "Inventory"); },
         List{1, 4, 1, 50, -1},
         0,
         {},
         true},
        {"add of an item that is not in the table",
         "Inventory",
         kEmpty,
         [](Global& g) { items::add_item(g, 3, 99, 1, "Inventory"); },
         kEmpty,
         0,
         {},
         true},
        {"add of no units",
         "Inventory",
         kEmpty,
         [](Global& g) { items::add_item(g, 3, 2, 0, "Inventory"); },
         kEmpty,
         0,
         {},
         true},

        {"use with uses to spare", "Inventory", List{2, 3, 2, 80, -1},
         [](Global& g) { items::use_item(g, 3, "Inventory"); }, List{2, 3, 1, 80, -1}},
        {"use of the last use takes a unit", "Inventory", List{2, 3, 1, 80, -1},
         [](Global& g) { items::use_item(g, 3, "Inventory"); }, List{2, 2, 3, 80, -1}},
        {"use of the last unit empties", "Pouch", List{2, 1, 1, 80, -1},
         [](Global& g) { items::use_item(g, 3, "Pouch"); }, kEmpty},
        {"use of a one-use item takes a unit", "Inventory", List{1, 3, 1, 50, -1},
         [](Global& g) { items::use_item(g, 3, "Inventory"); }, List{1, 2, 1, 50, -1}},
        {"use of an empty stack", "Inventory", kEmpty, [](Global& g) { items::use_item(g, 3, "Inventory"); }, kEmpty},
        {"use of an item not in the table",
         "Inventory",
         List{99, 2, 1, 80, -1},
         [](Global& g) { items::use_item(g, 3, "Inventory"); },
         List{99, 2, 1, 80, -1},
         0,
         {},
         true},
    };
}

// Appending, selling, discarding and clearing, and slots or collections that do not exist.
std::vector<StackCase> appending_selling_discarding_and_clearing() {
    // Appending differs from adding in that the top unit keeps its uses: {2, 4, 1} plus 10 is {2,
    // 14, 1}. Selling part of a stack keeps them too, and pays by the unit, so 2 units of item 2
    // bring 80 even with one use left on top. Discarding instead resets them, so {2, 2, 1} less
    // one is {2, 1, 3}. Asking for more than the stack holds empties it in both cases, but only
    // the sale writes an error line.
    return {
        {"append keeps the top unit", "Inventory", List{2, 4, 1, 80, -1},
         [](Global& g) { items::append_item(g, 3, 10, "Inventory"); }, List{2, 14, 1, 80, -1}},
        {"append onto an empty stack is refused",
         "Inventory",
         kEmpty,
         [](Global& g) { items::append_item(g, 3, 10, "Inventory"); },
         kEmpty,
         0,
         {},
         true},

        {"sell the whole stack", "Inventory", List{2, 3, 3, 80, -1}, [](Global& g) { items::sell_item(g, 3, 3); },
         kEmpty, 120},
        {"sell part of a stack keeps its uses", "Inventory", List{2, 3, 1, 80, -1},
         [](Global& g) { items::sell_item(g, 3, 2); }, List{2, 1, 1, 80, -1}, 80},
        {"sell nothing", "Inventory", List{2, 3, 3, 80, -1}, [](Global& g) { items::sell_item(g, 3, 0); },
         List{2, 3, 3, 80, -1}},
        {"sell more than the stack holds sells what it holds",
         "Inventory",
         List{2, 2, 3, 80, -1},
         [](Global& g) { items::sell_item(g, 3, 5); },
         kEmpty,
         80,
         {},
         true},
        {"sell from an empty stack", "Inventory", kEmpty, [](Global& g) { items::sell_item(g, 3, 2); }, kEmpty},
        {"sell an item not in the table",
         "Inventory",
         List{99, 2, 1, 80, -1},
         [](Global& g) { items::sell_item(g, 3, 1); },
         List{99, 2, 1, 80, -1},
         0,
         {},
         true},

        {"discard one leaves whole units", "Inventory", List{2, 2, 1, 80, -1},
         [](Global& g) { items::discard_item(g, 3, 1, "Inventory"); }, List{2, 1, 3, 80, -1}},
        {"discard all of the stock stack", "Inventory", List{2, 2, 1, 80, -1},
         [](Global& g) { items::discard_item(g, 3, 2, "Inventory"); }, kEmpty},
        {"discard more than the pouch stack", "Pouch", List{2, 2, 1, 80, -1},
         [](Global& g) { items::discard_item(g, 3, 7, "Pouch"); }, kEmpty},
        {"discard from an empty stack", "Inventory", kEmpty,
         [](Global& g) { items::discard_item(g, 3, 1, "Inventory"); }, kEmpty},
        {"discard of an item not in the table",
         "Pouch",
         List{99, 2, 1, 80, -1},
         [](Global& g) { items::discard_item(g, 3, 1, "Pouch"); },
         List{99, 2, 1, 80, -1},
         0,
         {},
         true},

        {"clear", "Pouch", List{2, 2, 1, 80, -1}, [](Global& g) { items::clear_item(g, 3, "Pouch"); }, kEmpty},
        {"an unknown collection changes nothing", "Inventory", List{2, 2, 1, 80, -1},
         [](Global& g) {
             // A wrong collection name is ignored without a line on either stream. The operations
             // share one row because each must leave the record untouched.
             items::clear_item(g, 3, "Stock");
             items::add_item(g, 3, 1, 1, "Stock");
             items::use_item(g, 3, "Stock");
             items::discard_item(g, 3, 1, "Stock");
         },
         List{2, 2, 1, 80, -1}},
        {"a slot outside the collection changes nothing",
         "Pouch",
         List{2, 2, 1, 80, -1},
         [](Global& g) {
             // Slots 11 and 0 lie just past the two ends of the pouch. Unlike a wrong collection
             // name, this does produce an error line.
             items::clear_item(g, 11, "Pouch");
             items::add_item(g, 0, 2, 1, "Pouch");
         },
         List{2, 2, 1, 80, -1},
         0,
         {},
         true},
    };
}

TEST_F(ItemStacks, TableOfCases) {
    std::vector<StackCase> cases = adding_and_using();
    // Moving is allowed because the vector is a temporary that lives until the loop ends and is
    // not used again.
    for (StackCase& c : appending_selling_discarding_and_clearing()) cases.push_back(std::move(c));

    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each row starts the money at 5000 again and stops one row's stack from
        // reaching the next.
        Global g(GlobalConfig{dir / "user", game().config().data_dir});
        g.Nubra[c.mode][3] = c.before;
        // The copy has to be taken after the stack is put in place and before the operation runs,
        // or the comparison at the end would have nothing to stand on.
        const Value other = g.Nubra;  // everything but the stack and the money stays
        console().clear();
        c.op(g);
        EXPECT_EQ(g.Nubra[c.mode][3], c.after);
        EXPECT_EQ(g.Nubra["Core"]["Currency"]["Money"], Value(5000 + c.money_gain));
        EXPECT_EQ(console().out_lines(), c.out);
        EXPECT_EQ(!console().err_lines().empty(), c.error) << ::testing::PrintToString(console().err_lines());
        // The two places an operation may change are set back to their starting values, so any
        // difference that remains is a write somewhere else in the record.
        Value rest = g.Nubra;
        rest[c.mode][3] = c.before;
        rest["Core"]["Currency"]["Money"] = 5000;
        EXPECT_EQ(rest, other) << "only the stack and the money may change";
    }
}

TEST_F(ItemStacks, AnEmptiedStackIsANewValueEqualToTheEmptyStack) {
    Global& g = game();
    items::add_item(g, 1, 2, 1, "Pouch");
    // One unit of item 2 has 3 uses, so it takes three calls to empty the slot.
    items::use_item(g, 1, "Pouch");
    items::use_item(g, 1, "Pouch");
    items::use_item(g, 1, "Pouch");
    EXPECT_EQ(g.Nubra["Pouch"][1], kEmpty);
    g.Nubra["Pouch"][1].at_mut(3) = 7;  // changing one emptied stack leaves the others alone
    // Slot 2 is emptied after slot 1 was altered. If both held the same value, the 7 would show up
    // here in place of quality 100.
    items::clear_item(g, 2, "Pouch");
    EXPECT_EQ(g.Nubra["Pouch"][2], kEmpty);
}

TEST_F(ItemStacks, SellingAddsToMoneyThatCarriesAFraction) {
    Global& g = game();
    g.Nubra["Core"]["Currency"]["Money"] = 10.5;
    g.Nubra["Inventory"][4] = List{2, 2, 3, 80, -1};
    // One unit sells for 40, and 10.5 + 40 is 50.5. Rounding the money to a whole number at any
    // point would lose the half.
    items::sell_item(g, 4, 1);
    EXPECT_EQ(g.Nubra["Core"]["Currency"]["Money"], Value(50.5));
}

}  // namespace
}  // namespace nubra::test
