// Who may lead, the member records team selection writes, the entry check of a
// venture and the refusal's words.
#include "game/team.hpp"

#include "travel/travel_fixture.hpp"

namespace nubra::test::roads {
namespace {

// One state of a creature's slot and whether it may lead. Being there, being available and being
// actionable must hold together.
struct LeadCase {
    const char* what;
    bool species, available, actionable;
    bool leads;
};

TEST(MayLead, CreatureNeedsToBeThereAvailableAndActionable) {
    const LeadCase cases[] = {
        {"ready", true, true, true, true},
        {"marked out", true, false, true, false},
        {"not actionable", true, true, false, false},
        {"neither", true, false, false, false},
        {"empty slot", false, true, true, false},
    };
    for (const LeadCase& c : cases) {
        TravelGame t;
        Ref k = t.put(3, kDigger, true);
        k["isAvailable"].set(Value(c.available));
        k["isActionable"].set(Value(c.actionable));
        // Only the species is blanked and both flags stay true, so this case shows that the flags
        // of an empty slot don't count.
        if (!c.species) k["Species"].set(Value(-1));
        EXPECT_EQ(team::creature_may_lead(t.global(), 3), c.leads) << c.what;
        // The general question must give the same answer for a creature as the direct one above
        // it.
        EXPECT_EQ(team::may_lead(t.global(), team::Who::Creature(3)), c.leads) << c.what;
    }
}

TEST(MayLead, KeeperByAvailabilityAndNoSlotOutsideTheParty) {
    TravelGame t;
    EXPECT_TRUE(team::keeper_may_lead(t.global()));
    t.N()["Player"]["isAvailable"].set(Value(false));
    EXPECT_FALSE(team::may_lead(t.global(), team::Who::Keeper()));
    // Slot 0 is what the keeper's own member record reads, not a party place, so it must be
    // refused like the numbers below and above the party.
    for (int64_t slot : {-1, 0, 21}) EXPECT_FALSE(team::creature_may_lead(t.global(), slot)) << slot;
}

TEST(TeamMembers, KeeperAndCreatureWithTheirSpeciesAbilities) {
    TravelGame t;
    t.put(4, kSwimmer, false, 1);
    // The member records live in TempData, so the venture record has to exist before set_member
    // can fill its Leader and Partner.
    t.global().temp_venture();
    team::set_member(t.global(), "Leader", team::Who::Keeper(), true);
    team::set_member(t.global(), "Partner", team::Who::Creature(4), true);
    const Value& leader = t.global().TempData["Party"]["Leader"];
    const Value& partner = t.global().TempData["Party"]["Partner"];
    EXPECT_EQ(leader["Type"].s(), "Player");
    EXPECT_EQ(leader["Species"].i(), kKeeper);
    EXPECT_EQ(leader["Gender"].i(), 1);
    EXPECT_EQ(leader["Ability1"].i(), 12);
    // Two kinds of nothing differ here: -1 was written because the species has no second ability,
    // while the 0 that Slot reads is the record's default.
    EXPECT_EQ(leader["Ability2"].i(), -1);  // "-": no ability
    EXPECT_EQ(leader["Slot"].i(), 0);       // not written for the keeper
    EXPECT_EQ(partner["Type"].s(), "Party");
    EXPECT_EQ(partner["Slot"].i(), 4);
    EXPECT_EQ(partner["Ability1"].i(), 7);
    EXPECT_EQ(partner["Ability2"].i(), 8);
    EXPECT_TRUE(partner["isSet"].b());
    EXPECT_EQ(partner["HeldItem"], Global::empty_stack());  // the switch moves items, not the choice
}

TEST(TeamMembers, SoloMeleeLeaderKeepsTheRecordsAbilities) {
    TravelGame t;
    t.put(2, kDigger);
    t.global().temp_melee();
    // The last argument decides whether the species' abilities are written. With false they stay
    // at the default 0, though the species itself is still set.
    team::set_member(t.global(), "Leader", team::Who::Creature(2), false);
    const Value& leader = t.global().TempData["Party"]["Leader"];
    EXPECT_EQ(leader["Species"].i(), kDigger);
    EXPECT_EQ(leader["Ability1"].i(), 0);
    EXPECT_EQ(leader["Ability2"].i(), 0);
    EXPECT_FALSE(t.global().TempData["Party"]["Partner"]["isSet"].b());
}

// One road's demand and who is to meet it. The subject names who fails: solo, leader, partner or
// both; an empty one means the way is open.
struct EntryCase {
    const char* ability;
    int64_t leader;
    int64_t partner;  // -1: no partner
    const char* subject;
};

TEST(EntryCheck, SoloAndDuoWithTheirFourSubjects) {
    // For example, Dig with a swimmer leading a digger: the leader lacks it and the partner has
    // it, so the answer is leader. With the two swapped it is partner, and only a road that
    // neither can take gives both.
    const EntryCase cases[] = {
        {"-", kKeeper, -1, ""},
        {"-", kKeeper, kDigger, ""},
        {"Dig", kDigger, -1, ""},
        {"Swim", kSwimmer, -1, ""},  // the ability only as Action2
        {"Dig", kSwimmer, -1, "solo"},
        {"Dig", kDigger, kDigger, ""},
        {"Dig", kDigger, kSwimmer, "partner"},
        {"Dig", kSwimmer, kDigger, "leader"},
        {"Slide", kSwimmer, kKeeper, "both"},
        {"Scale", kKeeper, kKeeper, ""},
    };
    for (const EntryCase& c : cases) {
        TravelGame t;
        t.global().temp_venture();
        Value& v = t.global().TempData;
        v["EntryAbility"] = c.ability;
        v["Party"]["Leader"]["Species"] = c.leader;
        if (c.partner >= 0) {
            v["Party"]["Partner"]["Species"] = c.partner;
            v["Party"]["Partner"]["isSet"] = true;
        } else {
            // The leftover species is a digger on purpose. In the case of a lone swimmer asked to
            // dig, counting this partner would answer leader, and the expected solo shows that
            // isSet is respected.
            v["Party"]["Partner"]["Species"] = int64_t(kDigger);  // not set: never asked
        }
        EXPECT_EQ(team::entry_refusal(t.global()), c.subject)
            << c.ability << " leader " << c.leader << " partner " << c.partner;
    }
}

TEST(EntryCheck, RefusalWords) {
    // The two numbers are the leader's gender and then the partner's, 1 for he and 0 for she. In
    // the solo and leader cases the second number is the opposite one, so reading the wrong one
    // would change the word.
    EXPECT_EQ(team::refusal_who("solo", 0, 1), "She can't");
    EXPECT_EQ(team::refusal_who("solo", 1, 0), "He can't");
    EXPECT_EQ(team::refusal_who("leader", 1, 0), "He can't");
    EXPECT_EQ(team::refusal_who("partner", 1, 0), "She can't");  // by the partner's gender
    EXPECT_EQ(team::refusal_who("partner", 0, 1), "He can't");
    EXPECT_EQ(team::refusal_who("both", 0, 0), "They can't");
    const std::pair<const char*, const char*> what[] = {
        {"Dig", "burrow!"},  {"Swim", "swim!"},        {"Fly", "fly!"},          {"Slide", "coast"},
        {"Scale", "climb!"}, {"Teleport", "do that!"}, {"Wormhole", "do that!"}, {"Sleepwalk", "do that!"},
    };
    // Abilities without words of their own share the last text, so each of the three at the end of
    // the list must come out the same.
    for (const auto& [ability, text] : what) EXPECT_EQ(team::refusal_what(ability), text) << ability;
}

}  // namespace
}  // namespace nubra::test::roads
