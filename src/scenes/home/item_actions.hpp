// What the entries of the egg menu and the stock and pouch menus do, as hooks of
// their menu rows: each acts on the running game and switches on its own; false
// refuses the press with the cancel beep.
#pragma once

namespace nubra {

class Game;

namespace item_action {

// The egg menu: the egg in Selected[0] is thrown away.
bool discard_egg(Game& g);

// The stock menu, on the stack in Selected[1].
bool stock_use(Game& g);
bool stock_hold(Game& g);
bool stock_to_pouch(Game& g);
bool stock_discard(Game& g);

// The pouch menu, on the stack in Selected[1].
bool pouch_to_stock(Game& g);
bool pouch_discard(Game& g);

}  // namespace item_action
}  // namespace nubra
