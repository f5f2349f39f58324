// The two outings the side screens serve, as one table: a side screen is one class
// registered under a melee stem and a venture stem, and reads from its row the
// names it writes and the screens it leads to.
#pragma once

#include <string_view>

#include "game/screen_names.hpp"

namespace nubra {

struct OutingKind {
    bool venture;
    std::string_view menu;      // the outing's menu
    std::string_view itemmenu;  // its item menu
    std::string_view useitem;   // its item use
    std::string_view status;    // the name the status pages and the item use set
    std::string_view held;      // the name the held-item screen sets
};

inline constexpr OutingKind kMeleeOuting{
    false, stem::kMeleeMenu, stem::kMeleeItemmenu, stem::kMeleeUseitem, label::kMeleeStatus, label::kMeleeHeld};
inline constexpr OutingKind kVentureOuting{true,
                                           stem::kVentureMenu,
                                           stem::kVentureItemmenu,
                                           stem::kVentureUseitem,
                                           label::kVentureStatus,
                                           label::kVentureHeld};

}  // namespace nubra
