#include "game/game.hpp"
#include "scenes/placeholder.hpp"

namespace nubra {

void register_scenes(Game& game) {
    game.add<PlaceholderScreen>("scene_placeholder");
}

}  // namespace nubra
