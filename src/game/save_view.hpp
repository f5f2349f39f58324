// The save's and the device's places that many screens read by name: the active
// creature's slot, the purse, the calendar, the game's choices, the sound switches
// and the user.
#pragma once

#include "core/value.hpp"
#include "game/global.hpp"

namespace nubra {

// The party slot of the active creature as stored (-1 for none; home::active_slot
// checks it against the party).
inline Ref active_cell(Global& g) { return g.N()["Core"]["Active"]; }
// A currency by name: Money and the supplies (Food, Drug, Gauze and the refills').
inline Ref currency(Global& g, const Key& which) { return g.N()["Core"]["Currency"][which]; }
inline Ref money(Global& g) { return currency(g, "Money"); }
// The game's own choices: its village, colour, mode and shell.
inline Ref home_village(Global& g) { return g.N()["Core"]["Home"]; }
inline Ref version_cell(Global& g) { return g.N()["Core"]["Version"]; }
inline Ref mode_cell(Global& g) { return g.N()["Core"]["Mode"]; }
inline Ref shell_cell(Global& g) { return g.N()["Core"]["Shell"]; }
// The tourney the keeper has come to.
inline Ref tourney_reached(Global& g) { return g.N()["Progress"]["Tourney"]; }

// The calendar clock of the save.
class Calendar {
public:
    explicit Calendar(Global& g) : t_(g.N()["Time"]) {}
    Ref minute() const { return t_["Minute"]; }
    Ref hour() const { return t_["Hour"]; }
    Ref day() const { return t_["Day"]; }
    Ref month() const { return t_["Month"]; }
    bool night() const { return t_["isNight"].b(); }

private:
    Ref t_;
};

// The device record: its sound switches, the user and the stamps of the build.
class Device {
public:
    explicit Device(Global& g) : t_(g.T()) {}
    Ref music() const { return t_["Core"]["Music"]; }
    Ref sfx() const { return t_["Core"]["SFX"]; }
    Ref region() const { return t_["Core"]["Region"]; }
    Ref revision() const { return t_["Core"]["Revision"]; }
    Ref update() const { return t_["Core"]["Update"]; }
    Ref user_name() const { return t_["User"]["Name"]; }
    Ref user_token() const { return t_["User"]["Token"]; }
    Ref birth() const { return t_["User"]["Birth"]; }  // Day and Month

private:
    Ref t_;
};

// The save's stamps: the revision and update of the build that wrote it.
inline Ref save_revision(Global& g) { return g.N()["Core"]["Revision"]; }
inline Ref save_update(Global& g) { return g.N()["Core"]["Update"]; }

}  // namespace nubra
