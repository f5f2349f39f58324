// The information screens end to end on the game's own data through the scripted
// runner: the home's cancel opens the profile; the information menu leads through
// the party list to a creature's pages and its renaming, to the keeper's pages
// and renaming, and to the records; the creature menu gives the held item back to
// the pouch; a creature that is not active and then the active one are released,
// and the last one cannot be.
#include <gtest/gtest.h>

#include "support/scripted.hpp"

namespace nubra {
namespace {

const char* const kProfiles = R"(# home: cancel opens the active creature's profile, page by page, and back
press cancel
expect-scene scene_info_profile
expect shell.background "res/shell/screen_1_bg.png"
press right
press right
press right
press right
press right
press right
press right
press cancel
expect-scene scene_home
set Nubra.Party.3.Core.Species 5
set Nubra.Party.3.Core.Nickname "Moss"
set Nubra.Party.3.Core.Status 0
set Nubra.Party.3.Core.Age 300
set Nubra.Party.3.Core.Gender 1
set Nubra.Party.3.Core.Level 5
set Nubra.Party.3.Core.EXP 70
set Nubra.Party.3.Decay.Hunger 120.5
set Nubra.Party.3.Decay.Energy 35
set Nubra.Party.3.Decay.Mood -10
set Nubra.Party.3.Personality.1 3
# the information menu from the icon row, then the party list
press up
press accept
expect-scene scene_info
press down
press down
press down
press accept
expect-scene scene_party_select
press right
press accept
expect-scene scene_info_party
expect Nubra.Core.Active 1
press accept
expect-scene scene_info_profile
press right
press right
press right
press right
press right
press right
press right
# rename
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

const char* const kHeldItemAndRelease = R"(set Nubra.Party.1.Core.HeldItem [30, 1, 1, 100, -1]
set Nubra.Pouch.1 [4, 1, 1, 100, -1]
set Nubra.Party.3.Core.Species 5
set Nubra.Party.3.Core.Nickname "Moss"
set Nubra.Party.3.Core.Status 0
set Nubra.Party.7.Core.Species 8
set Nubra.Party.7.Core.Nickname "Fern"
set Nubra.Party.7.Core.Status 0
# the held item from the active creature's profile
press up
press accept
expect-scene scene_info
press accept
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
# release Moss (slot 3), not the active one: back to the information menu
press down
press down
press down
press accept
expect-scene scene_party_select
press right
press accept
expect-scene scene_info_party
expect global.Selected.0 3
press down
press down
press down
press accept
expect-scene scene_info_dismiss
# no leads to the profile, which can be left
press accept
expect-scene scene_info_profile
press cancel
expect-scene scene_info_party
press down
press down
press down
press accept
press down
press accept
expect-scene scene_info
expect Nubra.Party.3.Core.Species -1
expect Nubra.Core.Active 1
# make Fern active, then release it: slot 1 takes over at home
press down
press down
press down
press accept
press right
press accept
expect global.Selected.0 7
press down
press accept
expect-scene scene_home
expect Nubra.Core.Active 7
press up
press accept
press down
press down
press down
press accept
press right
press accept
press down
press down
press down
press accept
press down
press accept
expect-scene scene_home
expect Nubra.Core.Active 1
expect Nubra.Party.7.Core.Species -1
# the last creature cannot be released
press up
press accept
press down
press down
press down
press accept
press accept
press down
press down
press down
press accept
press down
press accept
expect-scene scene_info_dismiss
expect Nubra.Party.1.Core.Species 0
press cancel
expect-scene scene_info_party
)";

// Plays `road` from the new game's opening on, with a fixed seed.
void play(const char* road, const char* name) {
    NUBRA_SKIP_WITHOUT_BUILT_RES();
    test::ScriptedGame run(3);
    ASSERT_TRUE(run.play(test::after_new_game(road), name));
}

TEST(InfoRun, ProfilesRenamingTheKeeperAndTheRecords) { play(kProfiles, "info_profiles"); }

TEST(InfoRun, HeldItemBackToThePouchAndReleases) { play(kHeldItemAndRelease, "info_release"); }

}  // namespace
}  // namespace nubra
