#include "game/game.hpp"
#include "scenes/boot/intro_screen.hpp"
#include "scenes/care/active_death.hpp"
#include "scenes/care/active_duty.hpp"
#include "scenes/care/active_refuse.hpp"
#include "scenes/care/care_cure.hpp"
#include "scenes/care/feed.hpp"
#include "scenes/care/gear_care.hpp"
#include "scenes/care/nickname_game.hpp"
#include "scenes/front/bday.hpp"
#include "scenes/front/check.hpp"
#include "scenes/front/load.hpp"
#include "scenes/front/username.hpp"
#include "scenes/home/home_player_screen.hpp"
#include "scenes/home/home_screen.hpp"
#include "scenes/home/replace_starter.hpp"
#include "scenes/menu/setup_shell.hpp"
#include "scenes/menus.hpp"
#include "scenes/new/import.hpp"
#include "scenes/new/mode.hpp"
#include "scenes/new/nickname.hpp"
#include "scenes/new/player.hpp"
#include "scenes/new/ready.hpp"
#include "scenes/new/starter_select_free.hpp"
#include "scenes/new/village.hpp"
#include "scenes/reset/reload.hpp"
#include "scenes/warning/coming_soon.hpp"
#include "scenes/warning/save_present.hpp"

namespace nubra {

void register_scenes(Game& game) {
    // Every list and yes/no screen: one row of its folder's menu table.
    for (const MenuTable* table :
         {&boot_menus(), &care_menus(), &front_menus(), &home_menus(), &menu_menus(), &new_menus(), &reset_menus()})
        add_menus(game, *table);
    // The screens with their own behaviour.
    // boot
    game.add<IntroScreen>(stem::kIntro);
    // care
    game.add<DeathScreen>(stem::kActiveDeath);
    game.add<DutyScreen>(stem::kActiveDuty);
    game.add<RefuseScreen>(stem::kActiveRefuse);
    game.add<CureScreen>(stem::kCareCure);
    game.add<FeedScreen>(stem::kFeed);
    game.add<GearCareScreen>(stem::kGearCare);
    game.add<NamingScreen>(stem::kNicknameGame);
    // home
    game.add<HomeScreen>(stem::kHome);
    game.add<HomePlayerScreen>(stem::kHomePlayer);
    game.add<ReplaceStarterChooser>(stem::kReplaceStarter);
    // new
    game.add<ImportScreen>(stem::kImport);
    game.add<ModeScreen>(stem::kMode);
    game.add<NicknameScreen>(stem::kNickname);
    game.add<PlayerChooser>(stem::kPlayer);
    game.add<ReadyScreen>(stem::kReady);
    game.add<StarterChooser>(stem::kStarterSelectFree);
    game.add<VillageScreen>(stem::kVillage);
    // front
    game.add<BdayScreen>(stem::kBday);
    game.add<CheckScreen>(stem::kCheck);
    game.add<LoadScreen>(stem::kLoad);
    game.add<UsernameScreen>(stem::kUsername);
    // menu
    game.add<SetupShellScreen>(stem::kSetupShell);
    // reset
    game.add<ReloadScreen>(stem::kReload);
    // warning
    game.add<ComingSoonScreen>(stem::kComingSoon);
    game.add<SavePresentScreen>(stem::kSavePresent);
}

}  // namespace nubra
