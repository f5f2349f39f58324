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
    game.add<IntroScreen>("scene_intro");
    game.add<CameraScreen>("scene_camera");
    // care
    game.add<DeathScreen>("scene_active_death");
    game.add<DutyScreen>("scene_active_duty");
    game.add<RefuseScreen>("scene_active_refuse");
    game.add<CureScreen>("scene_care_cure");
    game.add<FeedScreen>("scene_feed");
    game.add<GearCareScreen>("scene_gear_care");
    game.add<DutyMenuScreen>("scene_homemenu_duty");
    game.add<NamingScreen>("scene_nickname_game");
    // home
    game.add<HomeScreen>("scene_home");
    game.add<HomePlayerScreen>("scene_home_player");
    game.add<InfoScreen>("scene_info");
    game.add<GearScreen>("scene_gear");
    game.add<PlayScreen>("scene_play");
    game.add<GamemenuScreen>("scene_gamemenu");
    game.add<ReplaceStarterChooser>("scene_replace_starter");
    // new
    game.add<ImportScreen>("scene_import");
    game.add<ModeScreen>("scene_mode");
    game.add<NicknameScreen>("scene_nickname");
    game.add<PlayerChooser>("scene_player");
    game.add<ReadyScreen>("scene_ready");
    game.add<SlotScreen>("scene_slot");
    game.add<StarterScreen>("scene_starter");
    game.add<StarterChooser>("scene_starter_select_free");
    game.add<VersionScreen>("scene_version");
    game.add<VillageScreen>("scene_village");
    // front
    game.add<BdayScreen>("scene_bday");
    game.add<BgmScreen>("scene_bgm");
    game.add<CheckScreen>("scene_check");
    game.add<ExitScreen>("scene_exit");
    game.add<LoadScreen>("scene_load");
    game.add<MenuScreen>("scene_menu");
    game.add<SetupScreen>("scene_setup");
    game.add<SfxScreen>("scene_sfx");
    game.add<SizeScreen>("scene_size");
    game.add<SoundScreen>("scene_sound");
    game.add<UserScreen>("scene_user");
    game.add<UsernameScreen>("scene_username");
    // menu
    game.add<DataLoadScreen>("scene_data_load");
    game.add<DataSaveScreen>("scene_data_save");
    game.add<MenuDataScreen>("scene_menu_data");
    game.add<MenuQuitScreen>("scene_menu_quit");
    game.add<MenuSetupScreen>("scene_menu_setup");
    game.add<QuitGameScreen>("scene_quit_game");
    game.add<QuitMenuScreen>("scene_quit_menu");
    game.add<SetupBgmScreen>("scene_setup_bgm");
    game.add<SetupSfxScreen>("scene_setup_sfx");
    game.add<SetupShellScreen>("scene_setup_shell");
    game.add<SetupSoundScreen>("scene_setup_sound");
    // reset
    game.add<ReloadScreen>("scene_reload");
    game.add<ResetScreen>("scene_reset");
    game.add<ResetSaveScreen>("scene_reset_save");
    game.add<ResetUserScreen>("scene_reset_user");
    // warning
    game.add<ComingSoonScreen>("scene_coming_soon");
    game.add<SavePresentScreen>("scene_save_present");
}

}  // namespace nubra
