/*
 * Takes a typed name and hands it to the action of whichever screen asked for it. The row of
 * kCallers found through caller_row supplies the prompt, an optional preview, the accept handler
 * and the way back. A preview sets gender_ and alt_ before accept, so the newcomer shown is the
 * one stored. hatch, recruit, replace_starter and adopt share one order: check the hand-over, find
 * a free slot, fill it, run the matching generate function, then finish in welcome.
 */
#include "scenes/care/nickname_game.hpp"

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/creature_file.hpp"
#include "game/creature_gen.hpp"
#include "game/global_ops.hpp"
#include "game/party.hpp"
#include "game/pictures.hpp"
#include "game/transfer.hpp"

namespace nubra {

namespace {
// Offers are indexed from 0, so 0 to 4 are valid.
constexpr int64_t kTrayOffers = 5;
constexpr double kFieldX = 20;  // inside the picture's entry box (14 to 165)
}  // namespace

// Who calls the naming screen, and what naming does for each.
const NicknameGame::Caller NicknameGame::kCallers[] = {
    {label::kActiveMenu, "New name?", nullptr, &NicknameGame::rename_creature, {}, stem::kInfoProfile},
    {label::kPlayerMenu, "Your new name?", nullptr, &NicknameGame::rename_keeper, label::kInfoPlayer,
     stem::kInfoProfilePlayer},
    {label::kCartonMenu,
     "Hatchling's name?",
     &NicknameGame::meet_hatchling,
     &NicknameGame::hatch,
     {},
     stem::kGearCarton},
    {label::kRecruitInvader, "Recruit's name?", nullptr, &NicknameGame::recruit, {}, stem::kVentureRecruit},
    // A new starter must be named: there is no way back.
    {label::kReplaceStarter, "Partner's name?", nullptr, &NicknameGame::replace_starter, {}, {}},
    {label::kAdoptMenu, "Adoptee's name?", &NicknameGame::meet_adoptee, &NicknameGame::adopt, {}, stem::kStoreAdopt},
    {label::kSpecialTc, "Whom to call back?", nullptr, &NicknameGame::call_back, label::kTcNickname, stem::kSpecialTc},
};

void NicknameGame::enter() {
    shell.beeper_accept();
    show_picture("res/screen/nickname_game.png", 1);
    // Without a matching row the prompt stays blank, and accept and cancel do nothing.
    const Caller* caller = caller_row(kCallers);
    // Under the entry box, lined up with the name typed into it.
    text(caller ? caller->prompt : "", kFieldX, 56).name = "Prompt";
    field_ = &root().add<engine::TextField>();
    field_->name = "Nickname";
    field_->x = kFieldX;
    field_->y = 39;
    field_->width = 140;
    engine().focus_text(field_);
    if (caller && caller->meet) (this->*caller->meet)();
}

// Both rolls are made here rather than in hatch, which stores these same two members. Rolling
// again there could give a hatchling unlike the one on the screen.
void NicknameGame::meet_hatchling() {
    gender_ = rng().range(0, 1);
    alt_ = rng().range(0, 1);
    show_newcomer(egg_in(HandOff(global).chosen().i()).i());
}

// Only the colour is rolled; gender and species come from the chosen tray offer. Raising a
// negative index to 0 keeps it from becoming a huge size_t, and adopt still refuses it later.
void NicknameGame::meet_adoptee() {
    const int64_t at = global.selected()[0].i();
    Ref tray = global.N()["Tray"]["Adopt"];
    gender_ = tray["Gender"].get().at(size_t(std::max<int64_t>(at, 0))).i();
    alt_ = rng().range(0, 1);
    show_newcomer(tray["Species"].get().at(size_t(std::max<int64_t>(at, 0))).i());
}

void NicknameGame::show_newcomer(int64_t species) {
    auto& g = root().add<engine::Sprite>("res/screen/gender.png", 2, 1);
    g.name = "Gender";
    g.x = 98;
    g.y = 100;
    g.frame = int(gender_);
    // The colour shows on the newcomer's own portrait. That picture holds both colours
    // of each gender side by side (frame colour + 2 x gender, as on the choosers), so
    // colour `Alt` of this newcomer is frame Alt + 2 x Gender, not frame Alt.
    auto& a = root().add<engine::Sprite>(species_colours(species, 1), 4, 1);
    a.name = "Alt";
    a.x = 110;
    a.y = 64;
    // Gender 1 in colour 1 is frame 1 + 2 x 1 = 3, the last of the four.
    a.frame = colour_frame(alt_, gender_);
}

void NicknameGame::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Accept) || ev.pressed(Action::KeyboardAccept))
        accept();
    else if (ev.pressed(Action::Cancel) || ev.pressed(Action::KeyboardCancel))
        cancel();
}

// Call it before writing anything and return at once on a negative result. The beep has already
// sounded by then, so the caller adds none.
int64_t NicknameGame::find_slot() {
    int64_t slot = free_slot(global);
    if (slot < 0) shell.beeper_cancel();
    return slot;
}

// Leaves the screen open and changes no game data. The log line relies on global.Screen still
// holding the caller's name, so refuse before welcome replaces it.
void NicknameGame::refuse_handover(const std::string& what) {
    console().err("Naming from \"" + global.Screen + "\": " + what);
    shell.beeper_cancel();
}

// The integer test has to come first, so that the row lookup only sees a whole number. Species 0
// is accepted if the table has that row.
bool NicknameGame::known_species(const Value& species) const {
    return species.is_int() && species.i() >= 0 && global.table("species").has_row(species.i());
}

Ref NicknameGame::egg_in(int64_t slot) { return global.N()["Carton"][Key(slot)]["ID"]; }

// Reads the name from the field itself, which is why hatch, recruit, replace_starter and adopt
// ignore their parameter. The slot must already be filled. Screen loses the caller's name here, so
// nothing that looks up the caller may follow.
void NicknameGame::welcome(int64_t slot, std::string_view screen, std::string_view stem) {
    Creature(global, slot).nickname().set(Value(field_->text));
    global.Screen = screen;
    go(stem);
}

// The text is copied once and passed on unchanged; an empty entry reaches the handler like any
// other.
void NicknameGame::accept() {
    const std::string name = field_->text;  // exactly as typed
    if (const Caller* caller = caller_row(kCallers)) (this->*caller->accept)(name);
}

void NicknameGame::rename_creature(const std::string& name) {
    const int64_t slot = HandOff(global).chosen().i();
    // Party slots count from 1. The range is tested before the entry is asked whether it is
    // occupied, so slot 0 is refused by number alone.
    if (slot < 1 || slot > kPartySlots || !Creature(global, slot).here())
        return refuse_handover("party slot " + std::to_string(slot) + " holds no creature");
    Creature(global, slot).nickname().set(Value(name));
    go(stem::kInfoProfile);
}

void NicknameGame::rename_keeper(const std::string& name) {
    Keeper(global).nickname().set(Value(name));
    // Back on the keeper's profile as if opened from the keeper's menu, so that its
    // cancel leads somewhere.
    global.Screen = label::kInfoPlayer;
    go(stem::kInfoProfilePlayer);
}

// The egg is checked before the slot is sought, so a bad hand-over is logged even when the party
// is full.
void NicknameGame::hatch(const std::string&) {
    const int64_t egg = HandOff(global).chosen().i();
    const Value& species = egg_in(egg);
    if (egg < 1 || egg > kCartonSlots || !known_species(species))
        return refuse_handover("egg slot " + std::to_string(egg) + " holds no egg");
    const int64_t slot = find_slot();
    if (slot < 0) return;
    // The last argument is the form: a hatchling starts in form 1, while adopt passes the form
    // listed in its tray.
    Creature(global, slot).place(species, Value(gender_), Value(alt_), Value(1));
    generate_hatchling(global, slot);
    active_cell(global).set(Value(slot));
    welcome(slot, label::kGear, stem::kHome);
}

// Leaves active_cell alone, unlike hatch, replace_starter and adopt, so whichever creature was
// active stays active.
void NicknameGame::recruit(const std::string&) {
    const Ref met = OutingView(global).encounter();
    if (!known_species(met["Species"])) return refuse_handover("the encounter is no creature");
    const int64_t slot = find_slot();
    if (slot < 0) return;
    Creature(global, slot).place_as(met);
    generate_invader(global, slot);
    welcome(slot, label::kVentureEncounter, stem::kVenture);
}

void NicknameGame::replace_starter(const std::string&) {
    // The hand-over is a whole record here, not a slot number as in hatch, so the species is read
    // from inside it and place_as takes all of it.
    const Value starter = HandOff(global).chosen();
    if (!known_species(starter["Species"])) return refuse_handover("no starter was chosen");
    const int64_t slot = find_slot();
    if (slot < 0) return;
    Creature(global, slot).place_as(starter);
    generate_starter_replacement(global, slot);
    active_cell(global).set(Value(slot));
    welcome(slot, label::kInfo, stem::kHome);
}

void NicknameGame::adopt(const std::string&) {
    const int64_t at = global.selected()[0].i();
    Ref tray = global.N()["Tray"]["Adopt"];
    // The clamp only makes this read possible. An index of -1 reads offer 0, and the next test
    // still refuses it because it looks at the unclamped value.
    const Value& species = tray["Species"].get().at(size_t(std::max<int64_t>(at, 0)));
    if (at < 0 || at >= kTrayOffers || !known_species(species))
        return refuse_handover("tray offer " + std::to_string(at) + " is no creature");
    const int64_t slot = find_slot();
    if (slot < 0) return;
    Creature(global, slot)
        .place(species, tray["Gender"].get().at(size_t(at)), Value(alt_), tray["Form"].get().at(size_t(at)));
    generate_adopt(global, slot);
    const Value price = HandOff(global).price();
    Ref money = nubra::money(global);
    // Payment is an addition of the negated price: 100 with a price of 30 becomes 100 + (-30) =
    // 70. It comes after both refusals, so a failed adoption costs nothing.
    money.set(ops::add_amount(money.get(), ops::negated(price), "Adoption: money"));
    // Cleared only once the adoption has gone through; a refusal keeps the selection for another
    // try.
    global.clear_selected();
    active_cell(global).set(Value(slot));
    welcome(slot, label::kInfo, stem::kHome);
}

// The typed text is not a name to give but the key under which the saved creature is looked up.
// This path uses neither find_slot nor welcome, because transfer::call_back does the placing.
void NicknameGame::call_back(const std::string& name) {
    std::optional<CreatureFile> file = read_creature_file(global, name);
    if (!file) {
        console().err("No saved data!");
        shell.beeper_cancel();
        return;
    }
    // A negative result counts as a refusal and keeps the screen open. The file is moved into the
    // call, so it must not be read afterwards.
    if (transfer::call_back(global, std::move(*file)) < 0) return shell.beeper_cancel();
    go(stem::kActiveCall);
}

void NicknameGame::cancel() {
    const Caller* caller = caller_row(kCallers);
    // An empty back_to makes cancel do nothing, which is how a replacement starter is kept from
    // going unnamed.
    if (!caller || caller->back_to.empty()) return;
    if (!caller->back_name.empty()) global.Screen = caller->back_name;
    go(caller->back_to);
}

}  // namespace nubra
