// The information screens end to end on the game's own data through the scripted
// runner: the home's cancel opens the profile; the information menu leads through
// the party list to a creature's pages and its renaming, to the keeper's pages
// and renaming, and to the records; the creature menu gives the held item back to
// the pouch; a creature that is not active and then the active one are released,
// and the last one cannot be.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted.hpp"

namespace nubra {
namespace {

// The home screen's icon row to the information menu.
const char* const kToInfo = "press up\npress accept\nexpect-scene scene_info\n";
// The information menu's party list, on the second creature of the party.
const char* const kSecondOfTheParty = R"(press down
press down
press down
press accept
expect-scene scene_party_select
press right
press accept
expect-scene scene_info_party
)";
// A creature's menu asks to release it.
const char* const kAskToRelease = R"(press down
press down
press down
press accept
expect-scene scene_info_dismiss
)";
const char* const kYes = "press down\npress accept\n";
// Moss, a second creature in party slot 3.
const char* const kMoss = R"(set Nubra.Party.3.Core.Species 5
set Nubra.Party.3.Core.Nickname "Moss"
set Nubra.Party.3.Core.Status 0
)";

// Home: cancel opens the active creature's profile, page by page, and back.
const char* const kHomeProfile = R"(press cancel
expect-scene scene_info_profile
expect shell.background "res/shell/screen_1_bg.png"
)";
// A creature's profile turned to its last page.
const char* const kEveryPage = R"(press right
press right
press right
press right
press right
press right
press right
)";
const char* const kBackHome = "press cancel\nexpect-scene scene_home\n";
const char* const kMossInFull = R"(set Nubra.Party.3.Core.Age 300
set Nubra.Party.3.Core.Gender 1
set Nubra.Party.3.Core.Level 5
set Nubra.Party.3.Core.EXP 70
set Nubra.Party.3.Decay.Hunger 120.5
set Nubra.Party.3.Decay.Energy 35
set Nubra.Party.3.Decay.Mood -10
set Nubra.Party.3.Personality.1 3
)";
// Moss's pages, from the party list.
const char* const kMossProfile = R"(expect Nubra.Core.Active 1
press accept
expect-scene scene_info_profile
)";
// Moss renamed, then the keeper's pages and the records.
const char* const kProfiles = R"(# rename
press accept
expect-scene scene_active_menu
press accept
expect-scene scene_nickname_game
type Mossy
press keyboard_accept
expect-scene scene_info_profile
expect Nubra.Party.3.Core.Nickname "Mossy"
expect shell.background "res/shell/screen_1_bg.png"
press cancel
expect-scene scene_info_party
press cancel
expect-scene scene_info
expect global.Screen "info"
# the keeper
press down
press accept
expect-scene scene_info_player
press accept
expect-scene scene_info_profile_player
press down
press down
press up
press up
press accept
expect-scene scene_nickname_game
type Kaya
press keyboard_accept
expect-scene scene_info_profile_player
expect Nubra.Player.Nickname "Kaya"
press cancel
expect-scene scene_info_player
press cancel
expect-scene scene_info
# the records: the active creature's, the keeper's, another's
press down
press down
press accept
expect-scene scene_info_record
press accept
expect-scene scene_record_profile
press right
press cancel
expect-scene scene_info_record
press down
press accept
expect global.Screen "record_player"
press right
press cancel
press down
press down
press accept
expect-scene scene_party_select
press right
press accept
expect-scene scene_record_profile
expect global.Selected.0 3
press cancel
expect-scene scene_info_record
press cancel
expect-scene scene_info
)";

// Fern, a third creature in party slot 7; the active creature holds a tool.
const char* const kFernAndATool = R"(set Nubra.Party.1.Core.HeldItem [30, 1, 1, 100, -1]
set Nubra.Pouch.1 [4, 1, 1, 100, -1]
set Nubra.Party.7.Core.Species 8
set Nubra.Party.7.Core.Nickname "Fern"
set Nubra.Party.7.Core.Status 0
)";
// The held item from the active creature's profile, back to the pouch.
const char* const kHeldItem = R"(press accept
expect-scene scene_info_profile
press accept
expect-scene scene_active_menu
press down
press accept
expect-scene scene_active_item
wait 2100
press down
press accept
expect-scene scene_active_menu
expect Nubra.Party.1.Core.HeldItem [30, 1, 1, 100, -1]
press down
press accept
expect-scene scene_active_item
press accept
expect-scene scene_active_menu
expect Nubra.Party.1.Core.HeldItem [-1, 0, 0, 100, -1]
expect Nubra.Pouch.2.0 30
expect Nubra.Pouch.2.1 1
# the hand is empty now
press down
press accept
expect-scene scene_active_menu
press cancel
expect-scene scene_info_profile
press cancel
expect-scene scene_info_party
press cancel
expect-scene scene_info
)";
// Release Moss (slot 3), not the active one: a no first leads to the profile,
// which can be left; a yes goes back to the information menu.
const char* const kMossChosen = "expect global.Selected.0 3\n";
const char* const kNoLeadsToTheProfile = R"(press accept
expect-scene scene_info_profile
press cancel
expect-scene scene_info_party
)";
const char* const kMossReleased = R"(expect-scene scene_info
expect Nubra.Party.3.Core.Species -1
expect Nubra.Core.Active 1
)";
// Fern made active: home.
const char* const kFernActive = R"(expect global.Selected.0 7
press down
press accept
expect-scene scene_home
expect Nubra.Core.Active 7
)";
// Fern released: slot 1 takes over at home.
const char* const kFernReleased = R"(expect-scene scene_home
expect Nubra.Core.Active 1
expect Nubra.Party.7.Core.Species -1
)";
// The last creature cannot be released.
const char* const kTheLastStays = R"(press down
press down
press down
press accept
press accept
expect-scene scene_info_party
)";
const char* const kRefused = R"(expect-scene scene_info_dismiss
expect Nubra.Party.1.Core.Species 0
press cancel
expect-scene scene_info_party
)";

// Plays `road` from the new game's opening on, with a fixed seed.
void play(const std::string& road, const char* name) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(3);
    ASSERT_TRUE(run.play(test::after_new_game(road), name));
}

TEST(InfoRun, ProfilesRenamingTheKeeperAndTheRecords) {
    play(test::road({kHomeProfile, kEveryPage, kBackHome, kMoss, kMossInFull, kToInfo, kSecondOfTheParty, kMossProfile,
                     kEveryPage, kProfiles}),
         "info_profiles");
}

TEST(InfoRun, HeldItemBackToThePouchAndReleases) {
    const std::string to_fern = std::string(kToInfo) + kSecondOfTheParty;
    play(std::string(kFernAndATool) + kMoss + kToInfo + kHeldItem + kSecondOfTheParty + kMossChosen + kAskToRelease +
             kNoLeadsToTheProfile + kAskToRelease + kYes + kMossReleased + kSecondOfTheParty + kFernActive + to_fern +
             kAskToRelease + kYes + kFernReleased + kToInfo + kTheLastStays + kAskToRelease + kYes + kRefused,
         "info_release");
}

}  // namespace
}  // namespace nubra
