#include "game/game.hpp"
#include "scenes/boot/camera_screen.hpp"
#include "scenes/boot/intro_screen.hpp"
#include "scenes/care/active_death.hpp"
#include "scenes/care/active_duty.hpp"
#include "scenes/care/active_refuse.hpp"
#include "scenes/care/care_cure.hpp"
#include "scenes/care/feed.hpp"
#include "scenes/care/gear_care.hpp"
#include "scenes/care/homemenu_duty.hpp"
#include "scenes/care/nickname_game.hpp"
#include "scenes/front/bday.hpp"
#include "scenes/front/bgm.hpp"
#include "scenes/front/check.hpp"
#include "scenes/front/exit.hpp"
#include "scenes/front/load.hpp"
#include "scenes/front/menu.hpp"
#include "scenes/front/setup.hpp"
#include "scenes/front/sfx.hpp"
#include "scenes/front/size.hpp"
#include "scenes/front/sound.hpp"
#include "scenes/front/user.hpp"
#include "scenes/front/username.hpp"
#include "scenes/home/gamemenu_screen.hpp"
#include "scenes/home/gear_screen.hpp"
#include "scenes/home/home_player_screen.hpp"
#include "scenes/home/home_screen.hpp"
#include "scenes/home/info_screen.hpp"
#include "scenes/home/play_screen.hpp"
#include "scenes/home/replace_starter.hpp"
#include "scenes/menu/data_load.hpp"
#include "scenes/menu/data_save.hpp"
#include "scenes/menu/menu_data.hpp"
#include "scenes/menu/menu_quit.hpp"
#include "scenes/menu/menu_setup.hpp"
#include "scenes/menu/quit_game.hpp"
#include "scenes/menu/quit_menu.hpp"
#include "scenes/menu/setup_bgm.hpp"
#include "scenes/menu/setup_sfx.hpp"
#include "scenes/menu/setup_shell.hpp"
#include "scenes/menu/setup_sound.hpp"
#include "scenes/new/import.hpp"
#include "scenes/new/mode.hpp"
#include "scenes/new/nickname.hpp"
#include "scenes/new/player.hpp"
#include "scenes/new/ready.hpp"
#include "scenes/new/slot.hpp"
#include "scenes/new/starter.hpp"
#include "scenes/new/starter_select_free.hpp"
#include "scenes/new/version.hpp"
#include "scenes/new/village.hpp"
#include "scenes/reset/reload.hpp"
#include "scenes/reset/reset.hpp"
#include "scenes/reset/reset_save.hpp"
#include "scenes/reset/reset_user.hpp"
#include "scenes/warning/coming_soon.hpp"
#include "scenes/warning/save_present.hpp"

namespace nubra {

void register_scenes(Game& game) {
    // boot
    game.add<IntroScreen>(stem::kIntro);
    game.add<CameraScreen>(stem::kCamera);
    // care
    game.add<DeathScreen>(stem::kActiveDeath);
    game.add<DutyScreen>(stem::kActiveDuty);
    game.add<RefuseScreen>(stem::kActiveRefuse);
    game.add<CureScreen>(stem::kCareCure);
    game.add<FeedScreen>(stem::kFeed);
    game.add<GearCareScreen>(stem::kGearCare);
    game.add<DutyMenuScreen>(stem::kHomemenuDuty);
    game.add<NamingScreen>(stem::kNicknameGame);
    // home
    game.add<HomeScreen>(stem::kHome);
    game.add<HomePlayerScreen>(stem::kHomePlayer);
    game.add<InfoScreen>(stem::kInfo);
    game.add<GearScreen>(stem::kGear);
    game.add<PlayScreen>(stem::kPlay);
    game.add<GamemenuScreen>(stem::kGamemenu);
    game.add<ReplaceStarterChooser>(stem::kReplaceStarter);
    // new
    game.add<ImportScreen>(stem::kImport);
    game.add<ModeScreen>(stem::kMode);
    game.add<NicknameScreen>(stem::kNickname);
    game.add<PlayerChooser>(stem::kPlayer);
    game.add<ReadyScreen>(stem::kReady);
    game.add<SlotScreen>(stem::kSlot);
    game.add<StarterScreen>(stem::kStarter);
    game.add<StarterChooser>(stem::kStarterSelectFree);
    game.add<VersionScreen>(stem::kVersion);
    game.add<VillageScreen>(stem::kVillage);
    // front
    game.add<BdayScreen>(stem::kBday);
    game.add<BgmScreen>(stem::kBgm);
    game.add<CheckScreen>(stem::kCheck);
    game.add<ExitScreen>(stem::kExit);
    game.add<LoadScreen>(stem::kLoad);
    game.add<MenuScreen>(stem::kMenu);
    game.add<SetupScreen>(stem::kSetup);
    game.add<SfxScreen>(stem::kSfx);
    game.add<SizeScreen>(stem::kSize);
    game.add<SoundScreen>(stem::kSound);
    game.add<UserScreen>(stem::kUser);
    game.add<UsernameScreen>(stem::kUsername);
    // menu
    game.add<DataLoadScreen>(stem::kDataLoad);
    game.add<DataSaveScreen>(stem::kDataSave);
    game.add<MenuDataScreen>(stem::kMenuData);
    game.add<MenuQuitScreen>(stem::kMenuQuit);
    game.add<MenuSetupScreen>(stem::kMenuSetup);
    game.add<QuitGameScreen>(stem::kQuitGame);
    game.add<QuitMenuScreen>(stem::kQuitMenu);
    game.add<SetupBgmScreen>(stem::kSetupBgm);
    game.add<SetupSfxScreen>(stem::kSetupSfx);
    game.add<SetupShellScreen>(stem::kSetupShell);
    game.add<SetupSoundScreen>(stem::kSetupSound);
    // reset
    game.add<ReloadScreen>(stem::kReload);
    game.add<ResetScreen>(stem::kReset);
    game.add<ResetSaveScreen>(stem::kResetSave);
    game.add<ResetUserScreen>(stem::kResetUser);
    // warning
    game.add<ComingSoonScreen>(stem::kComingSoon);
    game.add<SavePresentScreen>(stem::kSavePresent);
}

}  // namespace nubra
