#include "game/game.hpp"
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
#include "scenes/placeholder.hpp"
#include "scenes/warning/coming_soon.hpp"
#include "scenes/warning/save_present.hpp"

namespace nubra {

void register_scenes(Game& game) {
    game.add<PlaceholderScreen>("scene_placeholder");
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
    // warning
    game.add<ComingSoonScreen>("scene_coming_soon");
    game.add<SavePresentScreen>("scene_save_present");
}

}  // namespace nubra
