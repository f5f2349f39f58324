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
#include "scenes/home/gamemenu_screen.hpp"
#include "scenes/home/gear_screen.hpp"
#include "scenes/home/home_player_screen.hpp"
#include "scenes/home/home_screen.hpp"
#include "scenes/home/info_screen.hpp"
#include "scenes/home/play_screen.hpp"
#include "scenes/home/replace_starter.hpp"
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
#include "scenes/placeholder.hpp"

namespace nubra {

void register_scenes(Game& game) {
    game.add<PlaceholderScreen>("scene_placeholder");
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
    // new/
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
}

}  // namespace nubra
