// The quest rules on their own: taking an offer, the quest's venture record, the
// delivery's scan of the stock, the days and pay as shown, and the delivered
// quest's payment with the rank-up loop.
#include "game/quests.hpp"

#include "game/rewards.hpp"
#include "town/town_fixture.hpp"

namespace nubra::test::town {
namespace {

// TownGame supplies the helpers that the tests call by bare name, such as held, offer, stock and
// money. gtest builds a new fixture for each test, so slots and money start afresh.
class QuestRules : public ::testing::Test, public TownGame {};

TEST_F(QuestRules, AnOfferGoesIntoTheLowestFreeSlotAsACopy) {
    // The arguments of quest run: kind, area, rank, days left, target, then client and gender
    // where given. Slots 1 and 3 are filled here, so the lowest free one is 2.
    held(1).set(quest(0, 0, 1, 2, 10));
    held(3).set(quest(0, 0, 1, 2, 11));
    offer(7).set(quest(7, 2, 3, 1, 2));
    EXPECT_EQ(quests::accept_offer(global(), 7), 2);
    EXPECT_EQ(held(2).get(), quest(7, 2, 3, 1, 2));
    offer(7)["Target"].set(Value(0));  // the offer drawn anew leaves the quest alone
    EXPECT_EQ(held(2)["Target"].i(), 2);

    // With 1 and 3 from above, this fills all five slots. A slot number of 0 then means that none
    // is free.
    held(2).set(quest(0, 0, 1, 2, 12));
    held(4).set(quest(0, 0, 1, 2, 13));
    held(5).set(quest(0, 0, 1, 2, 14));
    // The whole list is compared afterwards, so a refused offer may not write to any slot.
    const Value all = N()["Quests"].get();
    EXPECT_EQ(quests::free_slot(global()), 0);
    EXPECT_EQ(quests::accept_offer(global(), 1), 0);
    EXPECT_EQ(N()["Quests"].get(), all);
}

TEST_F(QuestRules, AQuestVentureStartsInItsAreaWithTheQuestLinked) {
    held(4).set(quest(1, 0, 5, 2, 1));
    ASSERT_TRUE(quests::start_venture(global(), 4));
    const Value& t = global().TempData;
    EXPECT_EQ(t["Location"], Value(0));
    EXPECT_EQ(t["Rank"], Value(1));    // the area's rank, not the quest's
    EXPECT_EQ(t["Steps"], Value(16));  // 8 a unit of the area's size 2
    EXPECT_EQ(t["EntryAbility"], Value("-"));
    // A venture marks the quest active; a delivery, further down, links its slot with this flag
    // false.
    EXPECT_EQ(t["Quest"]["isActive"], Value(true));
    EXPECT_EQ(t["Quest"]["Slot"], Value(4));
    EXPECT_EQ(t["Quest"]["Status"], Value(0));

    // A quest naming no area makes no venture.
    held(5).set(quest(1, 40, 5, 2, 1));
    // A marker left in the record: a failed start must report one error and leave the earlier
    // contents as they were.
    global().TempData = Dict{{"Kept", 1}};
    EXPECT_FALSE(quests::start_venture(global(), 5));
    EXPECT_EQ(global().TempData, Value(Dict{{"Kept", 1}}));
    EXPECT_EQ(errors(), 1u);
}

// The stock before and after handing over one unit of the quest's item.
struct DeliveryCase {
    // Also becomes the test's name, through the lambda at the end of the suite.
    const char* what;
    int64_t item;
    std::vector<std::pair<int64_t, Value>> before;  // slot, stack
    int64_t serves;                                 // 0: nothing serves
    std::vector<std::pair<int64_t, Value>> after;
};

// Adds a table row as parameter to the quest fixture, so the TownGame helpers stay within reach in
// the parameterised test.
class Delivery : public QuestRules, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(Delivery, TheFirstStackThatCanSpareAUnitServes) {
    const DeliveryCase& c = GetParam();
    held(2).set(quest(quests::kDelivery, 0, 1, 2, c.item));
    for (const auto& [slot, st] : c.before) stock(slot).set(st);
    // Starts from an empty record, so the checks below can tell a linked quest from a delivery
    // that was refused and wrote nothing.
    global().TempData = Value(Dict{});
    EXPECT_EQ(quests::deliver(global(), 2), c.serves);
    for (const auto& [slot, st] : c.after) EXPECT_EQ(stock(slot).get(), st) << "slot " << slot;
    if (c.serves) {
        EXPECT_EQ(global().TempData["Quest"]["Slot"], Value(2));
        EXPECT_EQ(global().TempData["Quest"]["isActive"], Value(false));
    } else {
        EXPECT_EQ(global().TempData, Value(Dict{}));
    }
}

// What a slot holds once its last unit is gone: item -1 with a count of 0.
const Value kEmpty = List{-1, 0, 0, 100, -1};

// The scan goes by slot number. In the first row slot 3 holds another item, so slot 5 serves; its
// count of 1 drops to none and the slot becomes kEmpty, while slot 8 keeps its 6. In the second
// row a count of 6 becomes 5 and the slot stays filled.
INSTANTIATE_TEST_SUITE_P(
    Stock, Delivery,
    ::testing::Values(
        DeliveryCase{"one unit of a one-use item",
                     0,
                     {{3, List{2, 4, 1, 100, -1}}, {5, List{0, 1, 1, 100, -1}}, {8, List{0, 6, 1, 100, -1}}},
                     5,
                     {{5, kEmpty}, {8, List{0, 6, 1, 100, -1}}}},
        DeliveryCase{
            "several units of a one-use item", 0, {{1, List{0, 6, 1, 100, -1}}}, 1, {{1, List{0, 5, 1, 100, -1}}}},
        DeliveryCase{"a partly used lone unit is passed over",
                     1,
                     {{4, List{1, 1, 2, 90, -1}}, {9, List{1, 2, 3, 90, -1}}},
                     9,
                     {{4, List{1, 1, 2, 90, -1}}, {9, List{1, 2, 2, 90, -1}}}},
        DeliveryCase{"two units with a used top give the whole one",
                     1,
                     {{6, List{1, 2, 1, 90, -1}}},
                     6,
                     {{6, List{1, 1, 1, 90, -1}}}},
        DeliveryCase{"nothing can serve",
                     1,
                     {{4, List{1, 1, 2, 90, -1}}, {7, List{0, 3, 1, 100, -1}}},
                     0,
                     {{4, List{1, 1, 2, 90, -1}}, {7, List{0, 3, 1, 100, -1}}}}),
    [](const auto& info) {
        std::string n = info.param.what;
        // gtest takes only letters, digits and underscores in a parameter's name. Spaces become
        // underscores and hyphens are dropped, so "one-use item" ends as oneuse_item. Two
        // descriptions that differ just in these characters would collide.
        std::replace(n.begin(), n.end(), ' ', '_');
        n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
        return n;
    });

TEST_F(QuestRules, DaysLeftReadDayForOneOnly) {
    EXPECT_EQ(quests::lapse_text(Value(1)), "1 Day");
    EXPECT_EQ(quests::lapse_text(Value(0)), "0 Days");
    EXPECT_EQ(quests::lapse_text(Value(3)), "3 Days");
    // A negative count is printed as it is, not raised to 0.
    EXPECT_EQ(quests::lapse_text(Value(-1)), "-1 Days");
}

TEST_F(QuestRules, ThePayShownComesFromTheRanksTableAndARankPastItShowsADash) {
    EXPECT_EQ(quests::reward_text(global(), 3), "300 Cash");
    EXPECT_EQ(quests::reward_text(global(), 12), "1200 Cash");
    EXPECT_EQ(errors(), 0u);
    // One past the table's last row, one before its first, and the lowest integer, on which a
    // lookup computing rank - 1 would overflow.
    for (int64_t rank : {int64_t{13}, int64_t{0}, INT64_MIN}) {
        // Without this the errors of the earlier ranks would add up and the count of one would
        // fail from the second rank on.
        console().clear();
        EXPECT_EQ(quests::reward_text(global(), rank), "-") << rank;
        EXPECT_EQ(errors(), 1u);
    }
}

class QuestFinishRules : public QuestRules {
protected:
    // Sets up what a delivery leaves for the payment: the quest still held and its slot linked in
    // the venture record. No stock is touched, so these tests cover the payment alone.
    void deliver_slot(int64_t slot, int64_t quest_rank) {
        held(slot).set(quest(quests::kDelivery, 0, quest_rank, 1, 0));
        global().temp_venture();
        global().TempData["Quest"]["Slot"] = slot;
    }
};

TEST_F(QuestFinishRules, ADeliveryIsPaidByItsRankCountedAndItsSlotEmptied) {
    money().set(Value(7.5));
    // 20 plus the 50 a delivery brings makes 70, short of the 100 a rank takes, so the rank stays
    // 1. The pay for rank 4 is 400, and 7.5 in hand becomes 407.5 with the fraction kept.
    N()["Core"]["RankEXP"].set(Value(20));
    deliver_slot(3, 4);
    // The result is 0 both for a paid quest without a rank-up and for an empty slot, as the last
    // finish test shows, so it does not tell whether the quest was paid.
    EXPECT_EQ(quests::finish(global()), 0);
    EXPECT_EQ(money().get(), Value(407.5));
    EXPECT_EQ(N()["Core"]["RankEXP"].get(), Value(70));
    EXPECT_EQ(N()["Core"]["Rank"].i(), 1);
    EXPECT_EQ(held(3).get(), Global::empty_quest());
    EXPECT_EQ(N()["Records"]["Quests"].i(), 1);
    // The finished quest is counted in two records, this one and the one under N.
    EXPECT_EQ(global().T()["Records"]["Quests"].i(), 1);
}

TEST_F(QuestFinishRules, AboveRankTenThePayComesButNoRankUp) {
    N()["Core"]["Rank"].set(Value(11));
    // 990 plus 50 is 1040. The experience is kept in full and goes on growing, though no rank
    // comes of it.
    N()["Core"]["RankEXP"].set(Value(990));
    deliver_slot(1, 5);
    EXPECT_EQ(quests::finish(global()), 0);
    EXPECT_EQ(money().i(), 5000 + 500);
    EXPECT_EQ(N()["Core"]["RankEXP"].i(), 1040);
    EXPECT_EQ(N()["Core"]["Rank"].i(), 11);
    EXPECT_EQ(held(1).get(), Global::empty_quest());
}

TEST_F(QuestFinishRules, ARankPastTheTablePaysNothingButTheQuestIsDone) {
    deliver_slot(2, 13);
    EXPECT_EQ(quests::finish(global()), 0);
    EXPECT_EQ(money().i(), 5000);
    // Without a row in the table the experience is withheld along with the money, but the slot is
    // still emptied and the quest counted. Otherwise such a quest would stay in its slot.
    EXPECT_EQ(N()["Core"]["RankEXP"].i(), 0);
    EXPECT_EQ(held(2).get(), Global::empty_quest());
    EXPECT_EQ(N()["Records"]["Quests"].i(), 1);
    EXPECT_EQ(errors(), 1u);
}

TEST_F(QuestFinishRules, ASlotThatHoldsNoQuestIsNotPaid) {
    global().temp_venture();
    global().TempData["Quest"]["Slot"] = 4;  // empty
    EXPECT_EQ(quests::finish(global()), 0);
    EXPECT_EQ(money().i(), 5000);
    EXPECT_EQ(errors(), 1u);
}

// The rank-up loop: rank and experience before, ranks gained, rank and experience after.
struct RankUpCase {
    int64_t rank;
    // A Value rather than a plain number, so that whole and fractional experience are compared in
    // the form they are stored.
    Value exp;
    int gained;
    int64_t rank_after;
    Value exp_after;
};

// Each rank gained takes 100 off the experience, and the loop then looks again with the new rank:
// 250 at rank 3 goes to 150 at 4 and to 50 at 5, where it stops.
TEST_F(QuestRules, TheRankUpLoop) {
    const RankUpCase cases[] = {
        {1, Value(99), 0, 1, Value(99)},      // short of the threshold: kept
        {1, Value(100), 1, 2, Value(0)},      // exactly the threshold
        {3, Value(250), 2, 5, Value(50)},     // two at once
        {10, Value(130), 1, 11, Value(30)},   // from 10 the rank passes 10
        {10, Value(300), 1, 11, Value(200)},  // then the next row (12) is missing: the loop stops
        {11, Value(5000), 0, 11, Value(5000)},
        {1, Value(150.5), 1, 2, Value(50.5)},  // experience with a fraction keeps it
        {-3, Value(500), 0, -3, Value(500)},   // a forged rank below the table
    };
    for (const RankUpCase& c : cases) {
        SCOPED_TRACE(c.rank);
        console().clear();
        N()["Core"]["Rank"].set(Value(c.rank));
        N()["Core"]["RankEXP"].set(c.exp);
        EXPECT_EQ(rewards::rank_up(global()), c.gained);
        EXPECT_EQ(N()["Core"]["Rank"].i(), c.rank_after);
        EXPECT_EQ(N()["Core"]["RankEXP"].get(), c.exp_after);
    }
}

}  // namespace
}  // namespace nubra::test::town
