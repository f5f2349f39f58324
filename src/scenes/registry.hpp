// Every screen of the game, by stem: what the app hands to `Game::start`.
#pragma once

namespace nubra {

class Game;

void register_scenes(Game& game);

}  // namespace nubra
