#include "game/game.hpp"
#include "scenes/boot/camera_screen.hpp"
#include "scenes/boot/intro_screen.hpp"
#include "scenes/placeholder.hpp"

namespace nubra {

void register_scenes(Game& game) {
    game.add<PlaceholderScreen>("scene_placeholder");
    // boot
    game.add<IntroScreen>("scene_intro");
    game.add<CameraScreen>("scene_camera");
}

}  // namespace nubra
