// A creature as the screens read and show it: its look (species, form, gender),
// the figure that draws it in a pose, and a party creature's record by name.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.hpp"
#include "engine/node.hpp"

namespace nubra {

class Global;

// What picks a creature's picture. Every record that names a creature holds the
// three: a party creature's Core, the keeper, an outing member, an encounter.
struct Look {
    int64_t species = -1;
    int64_t form = 1;
    int64_t gender = 0;

    static Look of(Ref who) { return {who["Species"].i(), who["Form"].i(), who["Gender"].i()}; }
    static Look of(const Value& who) { return {who["Species"].i(), who["Form"].i(), who["Gender"].i()}; }
    // The sheet's row its poses are on: the second for gender 1, the first for any
    // other value (a forged gender shows the first row, never an empty frame).
    int row() const { return gender == 1 ? 1 : 0; }
};

// Poses in a row of a species sheet; the sheet has a row for each gender.
inline constexpr int kPoses = 16;

// A creature's picture: the sheet of its species and form, at a pose of its
// gender's row.
class Figure : public engine::Sprite {
public:
    Figure() : engine::Sprite("", kPoses, 2) {}  // no creature yet: shows nothing
    explicit Figure(const Look& look, int pose = 0);
    // Another creature (or the same in another form), at `pose`.
    void show(const Look& look, int pose = 0);
    void pose(int n) { frame = frame_of(n); }
    // The frame of pose `n` in its row, for animations.
    int frame_of(int n) const { return n + kPoses * look_.row(); }
    const Look& look() const { return look_; }

private:
    Look look_;
};

// A party creature's record, section by section, read through the default record.
class Creature {
public:
    Creature(Global& g, int64_t slot);
    explicit Creature(Ref record) : rec_(std::move(record)) {}

    const Ref& record() const { return rec_; }
    Ref core() const { return rec_["Core"]; }
    Ref decay() const { return rec_["Decay"]; }
    Ref flavor() const { return rec_["Flavor"]; }
    Ref personality() const { return rec_["Personality"]; }
    Look look() const { return Look::of(core()); }
    // The slot holds a creature (an empty slot's species is -1).
    bool here() const { return core()["Species"].i() != -1; }

    Ref species() const { return core()["Species"]; }
    Ref form() const { return core()["Form"]; }
    Ref gender() const { return core()["Gender"]; }
    Ref alt() const { return core()["Alt"]; }  // its colour
    Ref nickname() const { return core()["Nickname"]; }
    Ref token() const { return core()["Token"]; }
    Ref level() const { return core()["Level"]; }
    Ref exp() const { return core()["EXP"]; }
    Ref status() const { return core()["Status"]; }
    Ref status_counter() const { return core()["StatusCounter"]; }
    Ref actionable() const { return core()["isActionable"]; }
    Ref available() const { return core()["isAvailable"]; }
    Ref held() const { return core()["HeldItem"]; }
    Ref need(const char* name) const { return decay()[name]; }
    // A newcomer in the slot: a blank record with this species, gender, colour and
    // form, each kept as given (a whole or a real number).
    void place(const Value& species, const Value& gender, const Value& alt, const Value& form) const;
    // The same with those of `who` (a chosen starter, an encounter).
    void place_as(const Value& who) const { place(who["Species"], who["Gender"], who["Alt"], who["Form"]); }

private:
    Ref rec_;
};

// The keeper's record (Player): a creature's keys, but no sections.
class Keeper {
public:
    explicit Keeper(Global& g);
    const Ref& record() const { return rec_; }
    Look look() const { return Look::of(rec_); }
    Ref species() const { return rec_["Species"]; }
    Ref gender() const { return rec_["Gender"]; }
    Ref alt() const { return rec_["Alt"]; }
    Ref nickname() const { return rec_["Nickname"]; }
    Ref available() const { return rec_["isAvailable"]; }
    Ref held() const { return rec_["HeldItem"]; }

private:
    Ref rec_;
};

// The keeper's record (Player).
Ref keeper(Global& g);

}  // namespace nubra
