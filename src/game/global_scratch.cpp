// Scratch records the screens hand values through, and the roll-calls.
#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/party.hpp"

namespace nubra {

using namespace ops;

// Gives access to the save record with defaults behind it, and builds the scratch records for
// battles and outings. Writers go through own, which walks record and defaults in step and copies
// in the default for a missing key, whole subtree included; readers use peek, which adds nothing.
// TempData and temp_kind_ form a pair: whatever replaces the first must set the second, because
// temp_default chooses its fallback by it. The roll-calls leave their slot list in Selected[0], so
// the last one run decides what is there.
Value& Global::own(std::initializer_list<Key> path) {
    Value* cur = &Nubra;
    const Value* def = &default_nubra_cache();
    bool said = false;
    for (const Key& k : path) {
        // Once the defaults lack a key, this stays null for the rest of the path.
        def = def ? def->find(k) : nullptr;
        Value* next = cur->find(k);
        if (!next) {
            // Deeper keys would all fail the same way, so one call reports at most once. A key the
            // record does hold is accepted silently even if the defaults lack it.
            if (!def && !said) {
                report_missing_key("Nubra", Path(path));
                said = true;
            }
            // Adding an entry can move its neighbours, so references taken earlier into the same
            // dictionary should be fetched again.
            Value& made = cur->dict_mut()[k];
            if (def) made = *def;
            next = &made;
        }
        cur = next;
    }
    return *cur;
}

// Record or defaults, not a mix: if any key on the path is missing from the record, the walk
// restarts from the top of the defaults. The result refers to the stored value, not a copy, so
// don't hold it across a change to the record.
const Value& Global::peek(std::initializer_list<Key> path) const {
    const Value* cur = &Nubra;
    for (const Key& k : path)
        if (!(cur = cur->find(k))) break;
    if (cur) return *cur;
    cur = &default_nubra_cache();
    for (const Key& k : path)
        if (!(cur = cur->find(k))) {
            report_missing_key("Nubra", Path(path));
            return Value::nil();
        }
    return *cur;
}

void Global::clear_selected() { Selected = default_selected(); }

void Global::clear_battlers() {
    auto battler = [] {
        return Value(Dict{{"Type", "Random"},
                          {"Species", 1},
                          {"Gender", 0},
                          {"Form", 1},
                          {"Slot", 0},
                          {"Ability1", -1},
                          {"Ability2", -1},
                          {"HPBonus", 1.0},
                          {"ATKBonus", 1.0},
                          {"DEFBonus", 1.0},
                          {"SPDBonus", 1.0},
                          {"ResolveBonus", 0},
                          {"RageBonus", 0}});
    };
    // The two battlers sit under the whole-number keys 0 and 1, beside the text key.
    BattlerData = Dict{{"Progress", 1}, {0, battler()}, {1, battler()}};
}

void Global::clear_temp() {
    TempData = Value(Dict{});
    // Left at its old kind, temp_default would go on answering with the defaults of the finished
    // outing.
    temp_kind_ = TempKind::None;
}

Value Global::outing_member(bool partner) {
    Dict d;
    // Only the partner carries this flag; the leader's record has no such key.
    if (partner) d.set("isSet", false);
    d.set("Type", "Party");
    d.set("Slot", 0);
    d.set("Species", 0);
    d.set("Gender", 0);
    d.set("Form", 1);
    d.set("Ability1", 0);
    d.set("Ability2", 0);
    d.set("Energy", 100);
    d.set("Status", "Healthy");
    d.set("Speed", 1);
    d.set("HeldItem", empty_stack());
    d.set("Resolve", 100);
    return Value(std::move(d));
}

namespace {

Value outing_party() {
    return Dict{{"Leader", Global::outing_member(false)}, {"Partner", Global::outing_member(true)}};
}

}  // namespace

Value Global::default_venture() {
    Value encounter = Dict{{"Type", "Wild"},
                           {"Slot", 0},
                           {"Species", 0},
                           {"Gender", 0},
                           {"Form", 1},
                           {"Alt", 1},
                           {"Level", 1},
                           {"Energy", 100},
                           {"isRecruitable", false},
                           {"HeldItem", empty_stack()},
                           {"Resolve", 100},
                           {"Item", 0},
                           {"Event", 0},
                           {"Action", 0}};
    // Two kinds of flag live side by side: isSet and isActive are booleans, while isBoss, isDark
    // and their like are the texts "TRUE" and "FALSE", so a test must match the kind.
    return Dict{{"isSet", false},
                {"isBoss", "FALSE"},
                {"isPopulated", "FALSE"},
                {"isUnavoidable", "FALSE"},
                {"hasRecruits", "TRUE"},
                {"isDark", "FALSE"},
                {"Location", 1},
                {"Biome", 1},
                {"Weather", 0},
                {"EntryAbility", "-"},
                {"Steps", 0},
                {"MaxSteps", 0},
                {"StepSpeed", 0},
                {"CurrentZone", 1},
                {"Zones", 4},
                {"ZoneType", "Empty"},
                {"EncounterZones", List{}},
                {"ItemZones", List{}},
                {"ActionZones", List{}},
                {"RestZones", List{}},
                {"EventZones", List{}},
                {"Invaders", List{}},
                {"Species", List{}},
                {"Items", List{}},
                {"RareItems", List{}},
                {"Actions", List{}},
                {"Rank", 1},
                {"Quest", Dict{{"isActive", false}, {"Status", 0}, {"Slot", 1}}},
                {"Party", outing_party()},
                {"Encounter", encounter}};
}

Value Global::default_melee() {
    // Wave exists only in this encounter, while Type, Slot, Item and others exist only in the
    // venture's; add_missing bridges the difference.
    Value encounter =
        Dict{{"Species", 0}, {"Gender", 0}, {"Form", 1}, {"Alt", 1}, {"Level", 1}, {"Energy", 100}, {"Wave", 1}};
    return Dict{{"Party", outing_party()}, {"ID", 0},    {"Enemies", List{}},
                {"Bosses", List{}},        {"Waves", 0}, {"Encounter", encounter}};
}

namespace {

// The same keys, every one holding nothing.
Value nothing_in(const Value& v) {
    // Lists count as plain values here and become nothing too; only dictionaries keep their shape.
    if (!v.is_dict()) return Value();
    Dict d;
    for (const auto& [k, sub] : v.dict()) d.set(k, nothing_in(sub));
    return Value(std::move(d));
}

// Every key of `extra` that `into` lacks, at every depth, holding nothing: a key
// of the other variant reads as nothing, as it always has, and is no typo.
void add_missing(Value& into, const Value& extra) {
    for (const auto& [k, v] : extra.dict()) {
        // What `into` already holds wins. Merging the melee defaults into the venture's, Encounter
        // is a dictionary in both, so the merge descends: Level stays 1 and Wave is added holding
        // nothing.
        Value* have = into.find(k);
        if (!have)
            into.dict_mut().set(k, nothing_in(v));
        else if (have->is_dict() && v.is_dict())
            add_missing(*have, v);
    }
}

}  // namespace

const Value& Global::temp_default() const {
    // A venture's record gains the finish screen's name when its boss falls.
    static const Value venture_own = [] {
        Value v = default_venture();
        // Added here rather than in default_venture, so a fresh TempData lacks the key and only
        // the fallback knows it.
        v["FinishKind"] = "";
        return v;
    }();
    // The statics are built once, on the first call, in the order written; venture_own has to come
    // first because the other three read it.
    static const Value venture = [] {
        Value v = venture_own;
        add_missing(v, default_melee());
        return v;
    }();
    static const Value melee = [] {
        Value v = default_melee();
        add_missing(v, venture_own);
        return v;
    }();
    // A record no outing set up (the quick battle's team, one made by hand) reads
    // nothing for every outing key it lacks.
    static const Value either = [] {
        // Both sides are blanked: Steps is 0 for a venture and Waves is 0 for a melee, but here
        // each reads as nothing.
        Value v = nothing_in(venture_own);
        add_missing(v, default_melee());
        return v;
    }();
    switch (temp_kind_) {
        case TempKind::Venture: return venture;
        case TempKind::Melee: return melee;
        case TempKind::None: break;
    }
    return either;
}

void Global::temp_venture() {
    TempData = default_venture();
    temp_kind_ = TempKind::Venture;
}

void Global::temp_melee() {
    TempData = default_melee();
    temp_kind_ = TempKind::Melee;
}

void Global::role_call() {
    List slots;
    // A species of -1 marks an empty slot. With creatures in slots 1 and 3 the list is 1, 3, in
    // ascending order; an empty party gives an empty list.
    for (int64_t s = 1; s <= kPartySlots; ++s)
        if (peek({"Party", s, "Core", "Species"}).i() != -1) slots.emplace_back(s);
    Selected[0] = Value(std::move(slots));
}

void Global::egg_roundup() {
    List slots;
    for (int64_t s = 1; s <= kCartonSlots; ++s)
        if (peek({"Carton", s, "ID"}).i() != -1) slots.emplace_back(s);
    // Replaces any party roll-call, so these numbers now mean carton slots, not party slots.
    Selected[0] = Value(std::move(slots));
}

}  // namespace nubra
