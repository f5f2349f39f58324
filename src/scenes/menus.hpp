// The menu tables of the folders: every list and yes/no screen is one row of its
// folder's table (src/scenes/<folder>/menus.cpp); the registry adds them all.
#pragma once

#include "game/list_menu.hpp"

namespace nubra {

const MenuTable& battle_menus();
const MenuTable& boot_menus();
const MenuTable& care_menus();
const MenuTable& extras_menus();
const MenuTable& front_menus();
const MenuTable& home_menus();
const MenuTable& info_menus();
const MenuTable& menu_menus();
const MenuTable& minigames_menus();
const MenuTable& new_menus();
const MenuTable& outing_menus();
const MenuTable& reset_menus();
const MenuTable& store_menus();
const MenuTable& town_menus();
const MenuTable& travel_menus();
const MenuTable& venture_menus();

}  // namespace nubra
