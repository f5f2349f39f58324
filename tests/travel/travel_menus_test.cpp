// The list screens of travel and team selection: every entry's and every
// caller's road by the stem reached, the name left and the beeps.
#include "travel/travel_fixture.hpp"

namespace nubra::test::roads {
namespace {

// One walk through a list screen. The test enters `stem` with `caller` as the name of the screen
// before it, presses the buttons in order, then compares the stem, the name left behind and the
// whole list of beeps.
struct Road {
    const char* stem;
    const char* caller;
    std::vector<Action> presses;
    const char* reached;
    const char* screen;  // left in global.Screen as the next screen is entered
    Beeps beeps;         // from the entry on, the next screen's own included
};

class MenuRoads : public ::testing::TestWithParam<Road> {};

TEST_P(MenuRoads, LeadWhereTheirEntryOrCallerSays) {
    const Road& r = GetParam();
    TravelGame t;
    // The screens reached are the targets' stand-ins, to see the names handed over.
    for (const char* s :
         {"scene_play", "scene_travel_home", "scene_travel_world", "scene_travel_special_Free", "scene_soloduo",
          "scene_world_info", "scene_multi_select", "scene_playparty", "scene_world_menu", "scene_play_battle"})
        if (std::string(s) != r.stem) t.game->add<StandIn>(s);
    // The record and the choice in Selected[5] are filled before the screen is entered, so a road
    // that leads on to a team or an area has a venture to work with.
    t.global().temp_venture();
    t.global().Selected[5] = 3;
    t.enter(r.stem, r.caller);
    for (Action a : r.presses) t.press(a);
    EXPECT_EQ(t.stem(), r.reached);
    EXPECT_EQ(t.global().Screen, r.screen);
    EXPECT_EQ(t.beeps(), r.beeps);
}

const Road kRoads[] = {
    // travel menu
    {"scene_play_travel", "play", {Action::Accept}, "scene_travel_home", "play_travel", {"accept.wav"}},
    {"scene_play_travel",
     "travel_world",
     {Action::Down, Action::Accept},
     "scene_travel_world",
     "play_travel",
     {"cancel.wav", "select.wav"}},
    {"scene_play_travel",
     "somewhere",
     {Action::Down, Action::Down, Action::Accept},
     "scene_travel_special_Free",
     "play_travel",
     {"select.wav", "select.wav"}},
    {"scene_play_travel", "travel_special", {Action::Cancel}, "scene_play", "play_travel", {"cancel.wav"}},
    // area menu
    {"scene_world_menu", "travel_world", {Action::Accept}, "scene_soloduo", "world_menu", {"accept.wav"}},
    {"scene_world_menu",
     "world_menu",
     {Action::Down, Action::Accept},
     "scene_world_info",
     "world_menu",
     {"cancel.wav", "select.wav"}},
    {"scene_world_menu",
     "travel_world",
     {Action::Down, Action::Down, Action::Accept},
     "scene_multi_select",
     "world_menu",
     {"accept.wav", "select.wav", "select.wav", "cancel.wav"}},
    {"scene_world_menu", "travel_world", {Action::Cancel}, "scene_travel_world", "world_menu", {"accept.wav"}},
    // solo or duo, which keeps its caller's name
    {"scene_soloduo", "world_menu", {Action::Accept}, "scene_playparty", "world_menu", {"accept.wav"}},
    {"scene_soloduo",
     "battle_melee",
     {Action::Right, Action::Accept},
     "scene_multi_select",
     "battle_melee",
     {"accept.wav", "select.wav"}},
    {"scene_soloduo",
     "quest_list",
     {Action::Down, Action::Accept},
     "scene_multi_select",
     "quest_list",
     {"accept.wav", "select.wav"}},
    {"scene_soloduo", "world_menu", {Action::Cancel}, "scene_world_menu", "world_menu", {"accept.wav"}},
    {"scene_soloduo", "battle_melee", {Action::Cancel}, "scene_play_battle", "battle_melee", {"accept.wav"}},
    {"scene_soloduo", "quest_list", {Action::Cancel}, "scene_quest_list", "quest_menu", {"accept.wav"}},
    {"scene_soloduo",
     "world_menu",
     {Action::Up, Action::Down, Action::Down},
     "scene_soloduo",
     "world_menu",
     {"accept.wav", "cancel.wav", "select.wav", "cancel.wav"}},
};

INSTANTIATE_TEST_SUITE_P(Travel, MenuRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             // Test names must be unique, and stems repeat in the table, so the
                             // index is added. substr(6) drops the leading "scene_", which makes
                             // the first row play_travel_0.
                             return std::string(info.param.stem).substr(6) + "_" + std::to_string(info.index);
                         });

TEST(TravelMenu, WorldMapOpensOnAnEmptyScratchRecord) {
    TravelGame t;
    t.global().temp_venture();
    t.enter("scene_play_travel", "play");
    t.presses({Action::Down, Action::Accept});
    EXPECT_EQ(t.stem(), "scene_travel_world");
    EXPECT_EQ(t.global().TempData, Value(Dict{}));
}

// Cancel treats the record differently by caller. From quest_list it empties TempData and sets
// Selected[5] back to 0; from world_menu the venture must survive, because the area menu that is
// returned to still works on it.
TEST(SoloOrDuo, BackingOutOfAQuestsTeamDropsTheVentureAndTheChoice) {
    TravelGame t;
    t.global().temp_venture();
    t.global().Selected[5] = 3;
    t.enter("scene_soloduo", "quest_list");
    t.press(Action::Cancel);
    EXPECT_EQ(t.global().TempData, Value(Dict{}));
    EXPECT_EQ(t.global().Selected[5].i(), 0);
    // The first cancel emptied the record, so a new one is needed before the second road can show
    // that it is kept.
    t.global().temp_venture();
    t.enter("scene_soloduo", "world_menu");
    t.press(Action::Cancel);
    EXPECT_TRUE(t.global().TempData.has("Party"));  // the area's venture stays
}

}  // namespace
}  // namespace nubra::test::roads
