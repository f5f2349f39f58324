// The quest screens by the roads a player takes: the quest entry menu, the board,
// taking an offer, the list, a quest's menu (its venture, its delivery,
// abandoning it), the status pages, the finish and the daily lapse.
#include "game/quests.hpp"
#include "town/town_fixture.hpp"

namespace nubra::test::town {
namespace {

// The tests reach each scene through enter, whose second argument names the screen the player
// comes from. That origin decides the greeting beep and, on the board, whether an offer is drawn
// anew.
class QuestScreens : public ::testing::Test, public TownGame {
protected:
    void hold_all() {
        // Targets 21 to 25, so that no two held quests are equal.
        for (int64_t s = 1; s <= 5; ++s) held(s).set(quest(0, 0, 1, 2, 20 + s));
    }
    engine::Sprite* sprite(const std::string& name) { return node<engine::Sprite>(name); }
};

TEST_F(QuestScreens, TheEntryMenuOpensTheListOnlyWithAQuestHeld) {
    // Coming from the play menu greets with the accept beep; coming back from the list, further
    // down, greets with the cancel beep.
    enter(stem::kPlayQuest, label::kPlay);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    EXPECT_EQ(global().Screen, label::kPlayQuest);
    clear_beeps();
    press(Action::Accept);  // no quest: refused
    EXPECT_EQ(stem(), stem::kPlayQuest);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    presses({Action::Down, Action::Down});
    clear_beeps();
    press(Action::Accept);  // the third entry never leads anywhere
    EXPECT_EQ(stem(), stem::kPlayQuest);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kPlay);

    // Any held slot opens the list, not just the first one.
    held(4).set(quest(0, 0, 1, 2, 9));
    enter(stem::kPlayQuest, label::kQuestList);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kQuestList);
}

TEST_F(QuestScreens, WithFiveQuestsHeldTheBoardRefusesButTheListOpens) {
    hold_all();
    enter(stem::kHubQuest, label::kTravelHome);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    clear_beeps();
    // The board's own Accept is refused while all five slots are full, so the acceptance screen
    // has to be entered directly below.
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kHubQuest);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));

    // The acceptance screen refuses too, and the offer stays on the board.
    const Value board = N()["Tray"]["Quests"].get();
    // Names the offer in question, as the board does when it opens the acceptance screen.
    global().Selected[0] = Value(3);
    enter(stem::kQuestAccept, label::kHubQuest);
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kQuestAccept);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kHubQuest);
    EXPECT_EQ(N()["Tray"]["Quests"].get(), board);

    enter(stem::kPlayQuest, label::kPlay);
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kQuestList);
}

TEST_F(QuestScreens, TakingOfferSevenDrawsItAnewAndLeavesTheOthers) {
    held(1).set(quest(0, 0, 1, 2, 30));
    held(3).set(quest(0, 0, 1, 2, 31));
    offer(7).set(quest(7, 2, 1, 3, 2));
    // Taken before the offer is accepted, to show afterwards that the other nine offers are
    // untouched.
    const Value before = N()["Tray"]["Quests"].get();
    enter(stem::kHubQuest, label::kPlayQuest);
    // The board opens on the first offer, so six steps reach the seventh.
    for (int i = 0; i < 6; ++i) press(Action::Right);
    EXPECT_EQ(label("position"), "7/10");
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kQuestAccept);
    EXPECT_EQ(global().Selected[0], Value(7));
    EXPECT_EQ(beeps().back(), "accept.wav");

    // Accepted into slot 2; back on the board, offer 7 is drawn: lapse, kind
    // (survey), area, zone, client roll, client, gender.
    script({1, 0, 0, 14, 99, 1, 1});
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kHubQuest);
    EXPECT_EQ(beeps(), Beeps({"pickup.wav"}));
    EXPECT_EQ(held(2).get(), quest(7, 2, 1, 3, 2));
    Value expected = before;
    // The zone roll of 14 becomes the target, the client roll of 99 with client 1 gives species 5,
    // and the last roll is the gender. The rank of 1 has no roll of its own.
    expected[7] = quest(0, 0, 1, 1, 14, 5, 1);
    EXPECT_EQ(N()["Tray"]["Quests"].get(), expected);
    EXPECT_EQ(global().Screen, label::kHubQuest);
    EXPECT_EQ(label("position"), "1/10");  // the board comes back on the first offer
}

TEST_F(QuestScreens, LeavingAnOfferComesBackWithTheCancelBeep) {
    const Value before = N()["Tray"]["Quests"].get();
    global().Selected[0] = Value(2);
    enter(stem::kQuestAccept, label::kHubQuest);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    // Moves off the accepting choice, so the Accept that follows declines the offer.
    press(Action::Down);
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kHubQuest);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(N()["Tray"]["Quests"].get(), before);
    // The lowest slot is still free, so nothing was taken.
    EXPECT_EQ(quests::free_slot(global()), 1);
}

TEST_F(QuestScreens, TheBoardsRedrawRollsRunFromZeroToAHundred) {
    // A lox chance of 100 still leaves a roll of 100 to the beastkin. The tables
    // are read on first use, so the village can still be changed here.
    table("colonies", "Label1,Faction,ItemShop,LoxChance,ListLox,ListBeastkin,1\nHome,1,0,100,3,\"4,5\",0\n");
    // A roll below the chance of 100 takes the lox list, whose one entry is 3. The roll of 100 is
    // not below it, so the client is the first beastkin, 4.
    for (int64_t roll : {int64_t{99}, int64_t{100}}) {
        global().Selected[0] = Value(4);
        // lapse, kind (survey), area, zone, client roll, client, gender
        script({1, 0, 0, 9, roll, 0, 0});
        // Arriving with this label is what makes the board draw the offer named in Selected[0]
        // anew.
        enter(stem::kHubQuest, label::kQuestOk);
        EXPECT_EQ(offer(4)["Client"].i(), roll == 100 ? 4 : 3) << roll;
        // A draw that stopped short would leave scripted rolls behind, and the next pass would
        // then read the wrong ones.
        EXPECT_EQ(rng().scripted_left(), 0u);
    }
}

TEST_F(QuestScreens, TheBoardsRedrawEndsWhenNoAreaTakesQuests) {
    // Area 1 alone at rank 1, and it takes no quests: the draw still ends, on it.
    table("colonies", "Label1,Faction,ItemShop,LoxChance,ListLox,ListBeastkin,1\nHome,1,0,30,3,\"4,5\",1\n");
    global().Selected[0] = Value(6);
    script({1, 0, 0, 9, 99, 0, 0});  // lapse, kind (survey), area, zone, client roll, client, gender
    enter(stem::kHubQuest, label::kQuestOk);
    EXPECT_EQ(stem(), stem::kHubQuest);
    // The area roll is 0, as in the test of offer seven, where it gave area 0. With this village
    // table the same roll ends on area 1.
    EXPECT_EQ(offer(6)["Location"].i(), 1);
    EXPECT_EQ(offer(6)["Rank"].i(), 2);
    // Nothing left over shows that the draw ran through to the gender instead of breaking off at
    // the area.
    EXPECT_EQ(rng().scripted_left(), 0u);
}

TEST_F(QuestScreens, TheBoardsArrowsByOffer) {
    enter(stem::kHubQuest, label::kTravelHome);
    struct At {
        int offer, frame;
        bool bobbing;
    };
    // The rows must ascend, since the loop below only steps forward. At the ends a still picture
    // shows the one open direction, frame 3 on the first offer and frame 1 on the last; in between
    // the still sprite is at frame 0 and the moving arrows take over.
    for (const At& at : {At{1, 3, false}, At{2, 0, true}, At{9, 0, true}, At{10, 1, false}}) {
        while (global().Select < at.offer - 1) press(Action::Down);
        SCOPED_TRACE(at.offer);
        // Select counts from 0 while the label counts from 1, so offer 10 is Select 9.
        EXPECT_EQ(label("position"), std::to_string(at.offer) + "/10");
        EXPECT_EQ(sprite("arrows")->frame, at.frame);
        EXPECT_EQ(sprite("arrows_anim")->visible, at.bobbing);
    }
    // Past either end: the cancel beep and the same offer.
    clear_beeps();
    press(Action::Right);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(label("position"), "10/10");
    // Nine steps bring the tenth offer back to the first. Up and Down move the board just as Left
    // and Right do, unlike the quest list.
    for (int i = 0; i < 9; ++i) press(Action::Up);
    clear_beeps();
    press(Action::Left);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(label("position"), "1/10");
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kTravelHome);
}

TEST_F(QuestScreens, TheBoardShowsEachOffersKindRankAndTarget) {
    offer(1).set(quest(0, 2, 3, 2, 12));  // zone: the area's short name
    offer(2).set(quest(1, 0, 2, 2, 2));   // species
    offer(3).set(quest(7, 0, 12, 2, 3));  // item
    offer(4).set(quest(4, 0, 3, 2, 3));   // citizen: the target species' name
    enter(stem::kHubQuest, label::kTravelHome);
    // In the order of offers 1 to 4, because the loop moves one offer to the right after each row.
    // The zone's target is 12, yet the name shown comes from its area, 2.
    const struct {
        int kind;
        const char* rank;
        const char* target;
    } shown[] = {{0, "3", "Peak"}, {1, "2", "Heron"}, {7, "12", "Gem"}, {4, "3", "Loxy"}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.target);
        EXPECT_EQ(sprite("kind")->frame, s.kind);
        EXPECT_EQ(label("rank"), s.rank);
        EXPECT_EQ(label("target"), s.target);
        press(Action::Right);
    }
}

TEST_F(QuestScreens, TheListWalksTheHeldQuestsInSlotOrder) {
    held(2).set(quest(1, 0, 2, 2, 1));
    held(5).set(quest(7, 0, 1, 2, 0));
    enter(stem::kQuestList, label::kPlayQuest);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    // The position counts the quests held, not the slots: slots 2 and 5 read as 1/2 and 2/2.
    EXPECT_EQ(label("position"), "1/2");
    EXPECT_EQ(label("target"), "Mole");
    EXPECT_EQ(sprite("arrows")->frame, 3);
    clear_beeps();
    press(Action::Up);  // up and down do nothing
    press(Action::Down);
    EXPECT_EQ(beeps(), Beeps{});
    press(Action::Right);
    EXPECT_EQ(label("target"), "Apple");
    EXPECT_EQ(sprite("arrows")->frame, 1);
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kQuestMenu);
    // What is handed on is the slot number, 5, not the position in the list, which is 2. The menu,
    // the venture and the status pages look the quest up by it.
    EXPECT_EQ(global().Selected[0], Value(5));
    EXPECT_EQ(global().Screen, label::kQuestList);

    // One quest alone: no arrows, and left and right refuse.
    held(2).set(Global::empty_quest());
    enter(stem::kQuestList, label::kQuestMenu);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    // Frame 0 also stands for the middle of a longer list, where the moving arrows are shown. It
    // takes the hidden animation on the next line to mean that there are no arrows at all.
    EXPECT_EQ(sprite("arrows")->frame, 0);
    EXPECT_FALSE(sprite("arrows_anim")->visible);
    clear_beeps();
    presses({Action::Left, Action::Right});
    EXPECT_EQ(beeps(), Beeps({"cancel.wav", "cancel.wav"}));
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kPlayQuest);
}

TEST_F(QuestScreens, AVentureQuestSetsOutThroughTheTeamInQuestMode) {
    held(3).set(quest(2, 0, 4, 2, 1));
    global().Selected[0] = Value(3);
    enter(stem::kQuestMenu, label::kQuestList);
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    // The menu's first entry. For this kind it starts the venture and goes on to the team; for a
    // delivery, in the next test, it hands over from the stock instead.
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kSoloduo);
    EXPECT_EQ(global().Screen, label::kQuestList);
    EXPECT_EQ(global().TempData["Quest"]["isActive"], Value(true));
    EXPECT_EQ(global().TempData["Quest"]["Slot"], Value(3));
    // The quest's own rank is 4, but the steps follow the area: its size of 2 at 8 steps a unit.
    EXPECT_EQ(global().TempData["Steps"], Value(16));

    // Backing out of the team drops the venture and comes back to the list.
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kQuestList);
    // The record must be emptied here, or the dropped venture would still be linked to the quest.
    // The quest itself stays in its slot and can be started again.
    EXPECT_EQ(global().TempData, Value(Dict{}));
    EXPECT_EQ(held(3)["ID"].i(), 2);
}

TEST_F(QuestScreens, ADeliveryHandsOverAUnitAndTheFinishPays) {
    held(1).set(quest(quests::kDelivery, 0, 3, 2, 1));
    global().Selected[0] = Value(1);
    enter(stem::kQuestMenu, label::kQuestList);
    clear_beeps();
    press(Action::Accept);  // nothing in the stock to hand over
    EXPECT_EQ(stem(), stem::kQuestMenu);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));

    // The menu is still open from the refusal, so the same key now succeeds without entering the
    // scene again: the stock is read at the press.
    stock(7).set(List{1, 2, 3, 90, -1});
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kQuestFinish);
    EXPECT_EQ(stock(7).get(), Value(List{1, 2, 2, 90, -1}));
    EXPECT_EQ(beeps(), Beeps({"win.wav"}));
    // Rank 3 pays 300 on top of the 5000. Money and slot are settled on entering the finish, while
    // its picture is still up.
    EXPECT_EQ(money().i(), 5300);
    EXPECT_EQ(held(1).get(), Global::empty_quest());
    // The finish lasts about two seconds: it is still there at 1.9 and has gone home by 2.1.
    advance(1.9);
    EXPECT_EQ(stem(), stem::kQuestFinish);
    advance(0.2);
    EXPECT_EQ(stem(), stem::kHome);
}

TEST_F(QuestScreens, TheFinishCheersWithTheKeeperWhenNoCreatureIsActive) {
    // With no creature out, the keeper is drawn and the player's gender picks the frames: gender 1
    // adds 16 to each of them.
    N()["Player"]["Gender"].set(Value(1));
    held(2).set(quest(quests::kDelivery, 0, 1, 2, 0));
    global().temp_venture();
    global().TempData["Quest"]["Slot"] = 2;
    enter(stem::kQuestFinish, label::kQuestList);
    engine::Sprite* cheer = sprite("cheer");
    // The pointer is used throughout the rest of the test, so a missing sprite has to end it here.
    ASSERT_NE(cheer, nullptr);
    EXPECT_EQ(cheer->texture, "res/species/0_1.png");
    EXPECT_EQ(cheer->frame, 2 + 16);
    // The cheer swaps between two frames about twice a second: 18 at the start, 16 at 0.6 seconds,
    // 18 again at 1.1.
    advance(0.6);
    EXPECT_EQ(cheer->frame, 16);
    advance(0.5);
    EXPECT_EQ(cheer->frame, 2 + 16);
    EXPECT_EQ(sprite("finish")->frame, 0);
    press(Action::Cancel);  // keys change nothing while it plays
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kQuestFinish);
}

TEST_F(QuestScreens, ARankUpShowsItsPictureAndCheersAgain) {
    put_active(4, 6, 0);
    // 60 and the delivery's 50 make 110, enough for the 100 that a rank takes.
    N()["Core"]["RankEXP"].set(Value(60));
    held(2).set(quest(quests::kDelivery, 0, 2, 2, 0));  // 50 more: rank 2
    global().temp_venture();
    global().TempData["Quest"]["Slot"] = 2;
    enter(stem::kQuestFinish, label::kQuestList);
    // The rank is already raised on entry; the picture that announces it comes only after the
    // first cheer.
    EXPECT_EQ(N()["Core"]["Rank"].i(), 2);
    EXPECT_EQ(sprite("cheer")->texture, "res/species/6_1.png");
    EXPECT_EQ(sprite("finish")->frame, 0);
    advance(2.1);
    EXPECT_EQ(sprite("finish")->frame, 3);  // the rank-up picture
    // Back on the cheer's first frame, without the offset of 16, as this creature was put out with
    // gender 0.
    EXPECT_EQ(sprite("cheer")->frame, 2);
    // 3.9 seconds in all, and the screen still stands. A rank-up doubles the stay, so home comes
    // by 4.1 seconds rather than by 2.1.
    advance(1.8);
    EXPECT_EQ(stem(), stem::kQuestFinish);
    advance(0.2);
    EXPECT_EQ(stem(), stem::kHome);
}

TEST_F(QuestScreens, AbandoningTheOnlyQuestLeavesTheEntryMenuRefusing) {
    held(4).set(quest(0, 0, 1, 2, 9));
    global().Selected[0] = Value(4);
    enter(stem::kQuestMenu, label::kQuestList);
    press(Action::Down);
    clear_beeps();
    press(Action::Accept);
    // With no quest left the list would have nothing to show, so abandoning leads to the entry
    // menu.
    EXPECT_EQ(stem(), stem::kPlayQuest);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(held(4).get(), Global::empty_quest());
    clear_beeps();
    press(Action::Accept);
    EXPECT_EQ(stem(), stem::kPlayQuest);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
}

TEST_F(QuestScreens, TheMenusCancelAndTheStatusPagesReturn) {
    held(2).set(quest(0, 2, 3, 1, 12));
    global().Selected[0] = Value(2);
    enter(stem::kQuestMenu, label::kQuestList);
    // Two steps down reach the menu's third entry, the status pages.
    presses({Action::Down, Action::Down, Action::Accept});
    EXPECT_EQ(stem(), stem::kQuestStatus);
    EXPECT_EQ(global().Screen, label::kQuestStatus);
    clear_beeps();
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kQuestMenu);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    EXPECT_EQ(global().Screen, label::kQuestList);  // set back for the team selection
    press(Action::Cancel);
    EXPECT_EQ(stem(), stem::kQuestList);
    EXPECT_EQ(beeps().back(), "cancel.wav");
}

class StatusPages : public QuestScreens {
protected:
    // Puts a quest into slot 3 and opens its pages as from the list. It may be called several
    // times in one test, as each call overwrites the slot and enters the scene afresh.
    void open(const Value& q) {
        held(3).set(q);
        global().Selected[0] = Value(3);
        enter(stem::kQuestStatus, label::kQuestList);
    }
    // A page that does not exist counts as not shown, so a false result does not prove that the
    // node is there.
    bool page_shown(const char* name) { return node(name) && node(name)->visible; }
};

TEST_F(StatusPages, ThreePagesTurnedByTheArrows) {
    open(quest(0, 2, 3, 1, 12, 5, 1, 0));
    EXPECT_EQ(beeps(), Beeps({"accept.wav"}));
    EXPECT_TRUE(page_shown("target_page"));
    EXPECT_FALSE(page_shown("details_page"));
    EXPECT_FALSE(node("name")->visible);  // a zone shows the area's two lines
    EXPECT_EQ(label("label1"), "High Peak");
    EXPECT_EQ(label("label2"), "Of the north");
    clear_beeps();
    // The pages do not wrap: Left on the first and Right on the last both refuse with the cancel
    // beep.
    press(Action::Left);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    press(Action::Right);
    EXPECT_TRUE(page_shown("details_page"));
    EXPECT_FALSE(page_shown("target_page"));
    EXPECT_EQ(label("area"), "Peak");
    EXPECT_EQ(label("rank"), "3");
    EXPECT_EQ(label("lapse"), "1 Day");
    EXPECT_EQ(label("faction"), "Guild Zero");
    // Down turns the page just as Right does.
    press(Action::Down);
    EXPECT_TRUE(page_shown("client_page"));
    EXPECT_EQ(sprite("client")->texture, "res/species/5_1.png");
    // Client 5 with gender 1: the gender picks frame 16 of the picture here and frame 1 of the
    // sign below.
    EXPECT_EQ(sprite("client")->frame, 16);
    EXPECT_EQ(sprite("gender")->frame, 1);
    EXPECT_EQ(label("reward"), "300 Cash");
    clear_beeps();
    press(Action::Right);
    EXPECT_EQ(beeps(), Beeps({"cancel.wav"}));
    press(Action::Accept);  // does nothing
    EXPECT_EQ(stem(), stem::kQuestStatus);
}

TEST_F(StatusPages, EachTargetKindsPage) {
    open(quest(1, 0, 2, 3, 2));
    EXPECT_EQ(sprite("creature")->texture, "res/species/2_1.png");
    EXPECT_EQ(label("name"), "Heron");
    open(quest(7, 0, 2, 3, 1));
    EXPECT_EQ(sprite("item")->texture, "res/object/item/item_1.png");
    EXPECT_EQ(label("name"), "Tonic");
    open(quest(4, 0, 2, 3, 3, 5, 1));  // a citizen: drawn as the client, named as the target
    EXPECT_EQ(sprite("creature")->texture, "res/species/5_1.png");
    EXPECT_EQ(sprite("creature")->frame, 16);
    EXPECT_EQ(label("name"), "Loxy");
}

TEST_F(StatusPages, DaysAndARankPastTheTable) {
    // Rank 13 lies past the pay table, so the page shows a dash and logs one error, but still
    // opens with its other labels filled.
    open(quest(0, 0, 13, 0, 9));
    EXPECT_EQ(label("lapse"), "0 Days");
    EXPECT_EQ(label("reward"), "-");
    EXPECT_EQ(errors(), 1u);
    open(quest(0, 0, 1, 4, 9));
    EXPECT_EQ(label("lapse"), "4 Days");
}

TEST_F(QuestScreens, AQuestWithNoDayLeftStillShowsAndGoesAtTheNextDay) {
    // One quest with a day left and one with none. Both are listed until midnight, as a quest at 0
    // still has the rest of its day.
    held(1).set(quest(0, 0, 1, 1, 9));
    held(2).set(quest(0, 2, 1, 0, 9));
    N()["Time"]["Hour"].set(Value(23));
    N()["Time"]["Minute"].set(Value(59));
    enter(stem::kQuestList, label::kPlayQuest);
    EXPECT_EQ(label("position"), "1/2");
    global().advance_minute();  // midnight: a new day
    // The new day takes one off a quest that has days left and empties the slot of one already at
    // 0. A quest therefore goes at the midnight after it reaches 0, not on reaching it.
    EXPECT_EQ(held(1)["Lapse"].i(), 0);
    EXPECT_EQ(held(2).get(), Global::empty_quest());
    enter(stem::kQuestList, label::kPlayQuest);
    EXPECT_EQ(label("position"), "1/1");
    global().Selected[0] = Value(1);
    enter(stem::kQuestStatus, label::kQuestList);
    press(Action::Right);
    EXPECT_EQ(label("lapse"), "0 Days");
    // The first midnight moved the clock on, so it is set back to one minute before the next. That
    // one removes the quest now at 0, the last one held.
    N()["Time"]["Hour"].set(Value(23));
    N()["Time"]["Minute"].set(Value(59));
    global().advance_minute();
    EXPECT_FALSE(quests::any_taken(global()));
}

}  // namespace
}  // namespace nubra::test::town
