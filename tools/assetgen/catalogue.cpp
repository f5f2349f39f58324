/*
 * Turns the loaded data tables into one Catalogue that says which pictures are needed, and
 * separately parses the screen manifest into rows. Each reader in the unnamed namespace takes the
 * read-only tables and adds its share to the same Catalogue, using row numbers as ids for species,
 * items, forms and skins. Species take two passes: the rows are read first, then link_lines and
 * with_next_forms join them into evolution trees, which needs the whole list. Forms have to be
 * read before species, because the sheets are the product of the two. Bad cells are mostly skipped
 * or replaced by a fallback, and some of them leave a message.
 */
#include "catalogue.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace nubra::assetgen {

namespace {

// Whole numbers and reals are turned into text, so a numeric cell still works as a label. Reals go
// through a default stream, which keeps six significant digits: 0.5 gives "0.5". A value that is
// neither text nor number gives an empty string.
std::string text_of(const Value& v) {
    if (v.is_text()) return v.s();
    if (v.is_int()) return std::to_string(v.i());
    if (v.is_real()) {
        std::ostringstream o;
        o << v.r();
        return o.str();
    }
    return {};
}

// The fallback stands in for a cell that holds no number, not for a number out of range; callers
// check ranges themselves.
int int_of(const Value& v, int fallback = 0) { return v.is_number() ? int(v.i()) : fallback; }

// Callers test the result and skip their part on null, so an absent table costs one message.
// Optional tables are probed with exists() instead and leave no message.
const Table* table_or_note(const Tables& t, const char* name, const char* what, Catalogue& cat) {
    if (!t.exists(name)) {
        cat.messages.push_back(std::string("table ") + name + " is missing: no " + what);
        return nullptr;
    }
    return &t.get(name);
}

// Evolution lines from the alternatives table: each row is a slot of species
// (columns 1..7) with the slots it evolves into (Evo1ID, Evo2ID). A species'
// line runs from the first slot, through its place in each slot, to the last;
// its stage is its slot's depth. Without the table a line is a SpeciesID and
// the stage its SpeciesNo. Gives what each species evolves into.
std::vector<std::vector<int>> link_lines(const Tables& tables, Catalogue& cat) {
    const int n = int(cat.species.size());
    // A species' key names its line: two species belong together when both root slot and place
    // match. A root of -1 marks a species not placed yet, which both later passes test for.
    std::vector<std::pair<int, int>> key(size_t(n), {-1, 0});  // root slot, place
    std::vector<std::vector<int>> into(static_cast<size_t>(n));
    if (tables.exists("alts")) {
        const Table& a = tables.get("alts");
        const int slots = int(a.size());
        std::vector<std::vector<int>> members(static_cast<size_t>(slots));
        std::vector<int> pred(static_cast<size_t>(slots), -1);
        for (int r = 0; r < slots; ++r) {
            // Columns are read up to the first one the table lacks. A cell without a valid species
            // number adds nothing to members, so a place counts accepted cells, not columns.
            for (int c = 1; c <= 7; ++c) {
                std::string col = std::to_string(c);
                if (!a.has_column(col)) break;
                const Value& v = a.cell(r, col);
                if (v.is_number() && v.i() >= 0 && v.i() < n) members[size_t(r)].push_back(int(v.i()));
            }
            // pred holds one predecessor per slot, and the first row to claim a slot keeps it. A
            // slot naming itself is ignored, as it would become its own predecessor.
            for (const char* col : {"Evo1ID", "Evo2ID"}) {
                const Value& v = a.cell(r, col);
                if (v.is_number() && v.i() >= 0 && v.i() < slots && v.i() != r && pred[size_t(v.i())] < 0)
                    pred[size_t(v.i())] = r;
            }
        }
        // This needs a second pass, since a row may evolve into a slot further down whose members
        // were not read during the first. Species are paired by place: slot {4, 9} evolving into
        // {5, 10} links 4 to 5 and 9 to 10. Where one slot is longer, its surplus species get no
        // link from this pair.
        for (int r = 0; r < slots; ++r)
            for (const char* col : {"Evo1ID", "Evo2ID"}) {
                const Value& v = a.cell(r, col);
                if (!v.is_number() || v.i() < 0 || v.i() >= slots || v.i() == r) continue;
                const auto& to = members[size_t(v.i())];
                for (size_t p = 0; p < std::min(members[size_t(r)].size(), to.size()); ++p) {
                    auto& next = into[size_t(members[size_t(r)][p])];
                    if (std::find(next.begin(), next.end(), to[p]) == next.end()) next.push_back(to[p]);
                }
            }
        for (int r = 0; r < slots; ++r) {
            // Walks back to the first slot, counting steps: with slots 0 -> 3 -> 5, slot 5 ends at
            // root 0 with depth 3. The depth limit ends the walk when predecessors form a loop,
            // since no real chain has more steps than there are slots.
            int root = r, depth = 1;
            while (pred[size_t(root)] >= 0 && depth <= slots) root = pred[size_t(root)], ++depth;
            for (size_t place = 0; place < members[size_t(r)].size(); ++place) {
                int s = members[size_t(r)][place];
                if (key[size_t(s)].first >= 0) continue;  // a species listed twice keeps its first slot
                key[size_t(s)] = {root, int(place)};
                // Overwrites the SpeciesNo read earlier; species that appear in no slot keep
                // theirs. Stages are capped at 8.
                cat.species[size_t(s)].stage = std::min(depth, 8);
            }
        }
    }
    const bool by_table = tables.exists("alts");
    // Species still unplaced are grouped by SpeciesID instead. Subtracting from -2 keeps these
    // keys apart from root slots, which start at 0: SpeciesID 4 becomes -6. This must happen
    // before the last loop, which replaces sp.line.
    for (int s = 0; s < n; ++s)
        if (key[size_t(s)].first < 0) key[size_t(s)] = {-2 - cat.species[size_t(s)].line, 0};
    // Without the table a species evolves into the next number of its line.
    if (!by_table)
        for (int s = 0; s < n; ++s)
            for (int o = 0; o < n; ++o)
                if (key[size_t(o)] == key[size_t(s)] &&
                    cat.species[size_t(o)].stage == cat.species[size_t(s)].stage + 1)
                    into[size_t(s)].push_back(o);
    // Collects the names of everyone with the same key, the species itself included, so both
    // branches of a split evolution appear in the line. Rewriting sp.line here is harmless to
    // later turns, because the comparison uses key only.
    for (int s = 0; s < n; ++s) {
        SpeciesInfo& sp = cat.species[size_t(s)];
        sp.line_names.clear();
        std::vector<std::pair<int, std::string>> line;
        for (int o = 0; o < n; ++o)
            if (key[size_t(o)] == key[size_t(s)])
                line.push_back({cat.species[size_t(o)].stage, cat.species[size_t(o)].name});
        // The stable sort keeps species of equal stage in id order, so the list of names comes out
        // the same on every run.
        std::stable_sort(line.begin(), line.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        int top = 1;
        for (const auto& [stage, name] : line) {
            sp.line_names.push_back(name);
            top = std::max(top, stage);
        }
        // The highest stage found, not the number of names: a line with two alternative last forms
        // at stage 3 has four names but 3 stages.
        sp.stages = top;
        // The line's own number: every form of it draws from the same traits.
        sp.line = key[size_t(s)].first * 8 + key[size_t(s)].second;
    }
    return into;
}

// A species with the forms it evolves into, theirs in turn, to a depth no line
// reaches (a table whose evolutions loop stops there).
SpeciesInfo with_next_forms(const std::vector<SpeciesInfo>& species, const std::vector<std::vector<int>>& into, int s,
                            int depth) {
    // Works on a copy, so each tree owns its later forms outright. A species reachable from
    // several others is copied into each of their trees.
    SpeciesInfo sp = species[size_t(s)];
    sp.next.clear();
    if (depth < 8)
        for (int n : into[size_t(s)]) sp.next.push_back(with_next_forms(species, into, n, depth + 1));
    return sp;
}

// The forms by number, with their names.
void read_forms(const Tables& tables, Catalogue& cat) {
    // Row numbers serve as form numbers, starting at 0. With no table or no rows, form 1 is added
    // without a name, so the list is never empty when read_species crosses it with the species.
    if (const Table* f = table_or_note(tables, "forms", "forms beyond form 1", cat)) {
        for (size_t r = 0; r < f->size(); ++r) {
            cat.forms.push_back(int(r));
            cat.form_names[int(r)] = text_of(f->cell(int64_t(r), "Form"));
        }
    }
    if (cat.forms.empty()) cat.forms.push_back(1);
}

// The species with their evolution lines and sizes, and every sheet to draw:
// each species in each form, and the forms the bosses and tourneys name.
void read_species(const Tables& tables, Catalogue& cat) {
    if (const Table* s = table_or_note(tables, "species", "creature pictures", cat)) {
        // Starting values no ordinary size reaches; if they are still there after the loop, no row
        // had a numeric size and both limits become 0.
        int mn = 1 << 30, mx = -(1 << 30);
        for (size_t r = 0; r < s->size(); ++r) {
            const Value& row = s->row(int64_t(r));
            SpeciesInfo sp;
            sp.id = int(r);
            sp.name = text_of(row["Species"]);
            sp.type1 = text_of(row["Type 1"]);
            sp.type2 = text_of(row["Type 2"]);
            sp.race = text_of(row["Race"]);
            sp.family = text_of(row["Family"]);
            // Without a SpeciesID the row number is used, and without a SpeciesNo the stage is 1.
            // link_lines reads both as its fallback grouping.
            sp.line = int_of(row["SpeciesID"], int(r));
            sp.stage = int_of(row["SpeciesNo"], 1);
            sp.size = int_of(row["Size"]);
            sp.dimorphism = int_of(row["Dimorphism"]);
            sp.boss = text_of(row["isBoss"]) == "TRUE";
            // A missing size is stored as 0 but kept out of the range, where it would otherwise
            // drag the minimum down.
            if (row["Size"].is_number()) {
                mn = std::min(mn, sp.size);
                mx = std::max(mx, sp.size);
            }
            // egg_types is a count, so the highest kind plus one: kind 5 gives 6. A blank cell
            // counts as kind 0. An out-of-range kind is reported, but the species is still added.
            int egg = int_of(row["EggType"]);
            if (egg >= 0 && egg < 256)
                cat.egg_types = std::max(cat.egg_types, egg + 1);
            else
                cat.messages.push_back("species " + std::to_string(r) + ": egg kind " + std::to_string(egg) +
                                       " is out of range");
            std::string fx = text_of(row["EffectType"]);
            bool plain = !fx.empty() && fx.size() < 40 &&
                         fx.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
                             std::string::npos;
            if (plain)
                cat.effects.insert(fx);
            else if (!fx.empty() && fx != "-")
                cat.messages.push_back("species " + std::to_string(r) + ": effect name \"" + fx +
                                       "\" is no plain name");
            cat.species.push_back(sp);
        }
        // Runs only once every row is in, because evolutions may point at later species and the
        // tables in link_lines are sized by the species count.
        const auto into = link_lines(tables, cat);
        // The size limits have to be set before the trees are built: with_next_forms copies whole
        // records, so later changes would not reach the nested ones.
        for (auto& sp : cat.species) {
            sp.min_size = mn == (1 << 30) ? 0 : mn;
            sp.max_size = mx == -(1 << 30) ? 0 : mx;
        }
        // Built in a second list, as with_next_forms keeps reading cat.species until the last tree
        // is done.
        std::vector<SpeciesInfo> linked;
        for (int i = 0; i < int(cat.species.size()); ++i) linked.push_back(with_next_forms(cat.species, into, i, 0));
        cat.species = std::move(linked);
        for (const auto& sp : cat.species)
            for (int f : cat.forms) cat.sheets.insert({sp.id, f});
        // Forms named elsewhere (bosses, tourney opponents) get their sheets too.
        auto add = [&](const Value& sp, const Value& form) {
            // The form need not be in cat.forms; a number from 0 to 63 is enough. Pairs already
            // present are absorbed by the set.
            if (sp.is_number() && form.is_number() && sp.i() >= 0 && size_t(sp.i()) < cat.species.size() &&
                form.i() >= 0 && form.i() < 64)
                cat.sheets.insert({int(sp.i()), int(form.i())});
        };
        if (tables.exists("areas")) {
            const Table& a = tables.get("areas");
            for (size_t r = 0; r < a.size(); ++r) {
                add(a.cell(int64_t(r), "BossDay"), a.cell(int64_t(r), "BossDayForm"));
                add(a.cell(int64_t(r), "BossNight"), a.cell(int64_t(r), "BossNightForm"));
            }
        }
        if (tables.exists("tourneys")) {
            const Table& t = tables.get("tourneys");
            for (size_t r = 0; r < t.size(); ++r)
                for (int n = 1; n <= 64; ++n) {
                    // Opponent columns are named "1", "2" and so on, each paired with "Form1",
                    // "Form2"; the first missing number ends the row.
                    std::string k = std::to_string(n);
                    if (!t.has_column(k)) break;
                    add(t.cell(int64_t(r), k), t.cell(int64_t(r), "Form" + k));
                }
        }
    }
}

// The items, which of them stand for a creature's core, and the remedy.
void read_items(const Tables& tables, Catalogue& cat) {
    if (const Table* it = table_or_note(tables, "items", "item pictures", cat)) {
        for (size_t r = 0; r < it->size(); ++r) {
            const Value& row = it->row(int64_t(r));
            ItemInfo i;
            i.id = int(r);
            i.label = text_of(row["Label"]);
            i.type = text_of(row["Type"]);
            i.category = text_of(row["Category"]);
            i.flag = text_of(row["Flag"]);
            i.mod1 = text_of(row["Modifier1"]);
            i.mod2 = text_of(row["Modifier2"]);
            i.uses = int_of(row["Uses"], 1);
            cat.items.push_back(i);
        }
        if (tables.exists("species")) {
            const Table& s = tables.get("species");
            for (size_t r = 0; r < s.size(); ++r) {
                const Value& c = s.cell(int64_t(r), "CoreID");
                // Several species may share a core; the first in table order sets core_type and
                // later ones leave it alone.
                if (c.is_number() && c.i() >= 0 && size_t(c.i()) < cat.items.size() && !cat.items[size_t(c.i())].core) {
                    cat.items[size_t(c.i())].core = true;
                    cat.items[size_t(c.i())].core_type = text_of(s.cell(int64_t(r), "Type 1"));
                }
            }
        }
    }

    // The cure screen always shows the remedy, item 185.
    if (cat.items.size() <= 185) {
        // Only reached when the table has no row 185; from 186 rows up, the table's own entry is
        // used.
        ItemInfo remedy;
        remedy.id = 185;
        remedy.label = "Remedy";
        remedy.type = "Tool";
        remedy.category = "Remedy";
        remedy.flag = "Cure";
        cat.items.push_back(remedy);
    }
}

// The device skins: the skin table's, and the ones the editions' lists name.
void read_skins(const Tables& tables, Catalogue& cat) {
    cat.sheet_ids.insert(1);
    if (const Table* sh = table_or_note(tables, "shell", "device skins", cat)) {
        for (size_t r = 0; r < sh->size(); ++r) {
            cat.skins.push_back(int(r));
            int id = int_of(sh->cell(int64_t(r), "SheetID"), 1);
            cat.skin_sheet[int(r)] = id;
            cat.sheet_ids.insert(id);
            if (sh->has_column("Name")) cat.skin_names[int(r)] = text_of(sh->cell(int64_t(r), "Name"));
        }
    }
    // With no skin rows, a single skin 0 is supplied on sheet pair 2. This comes before the
    // editions' lists, so skin 0 is present even when those name others.
    if (cat.skins.empty()) {
        cat.skins.push_back(0);
        cat.skin_sheet[0] = 2;
        cat.sheet_ids.insert(2);
    }
    // The editions' lists name the skins a player can choose; each gets a frame.
    for (const char* list : {"Red_shell", "Blue_shell"}) {
        if (!tables.exists(list)) continue;
        const Table& t = tables.get(list);
        for (size_t r = 0; r < t.size(); ++r) {
            const Value& id = t.cell(int64_t(r), "ID");
            if (!id.is_number() || id.i() < 0 || id.i() > 9999) continue;
            int skin = int(id.i());
            // Names already recorded win: first the skin table's, then Red_shell's, then
            // Blue_shell's. A skin known only from these lists gets no skin_sheet entry.
            if (!cat.skin_names.count(skin)) cat.skin_names[skin] = text_of(t.cell(int64_t(r), "Shell"));
            if (std::find(cat.skins.begin(), cat.skins.end(), skin) == cat.skins.end()) cat.skins.push_back(skin);
        }
    }
}

// Type icons, villages, biomes and continents, and the effects every game plays.
void read_places(const Tables& tables, Catalogue& cat) {
    if (const Table* ty = table_or_note(tables, "types", "type icons", cat)) {
        // This table lies sideways: each column is a type, and its cell in row 0 is the icon
        // frame. Columns without a number from 0 to 255 are passed over.
        for (const auto& col : ty->columns()) {
            const Value& v = ty->cell(0, col);
            if (v.is_number() && v.i() >= 0 && v.i() < 256) cat.types.push_back({col, int(v.i())});
        }
    }

    if (const Table* c = table_or_note(tables, "colonies", "village pictures", cat)) {
        for (size_t r = 0; r < c->size(); ++r) cat.villages.push_back(text_of(c->cell(int64_t(r), "Label1")));
    }
    // Creature generation draws birthplaces among rows 0..10: those exist in any case.
    while (cat.villages.size() < 11) cat.villages.push_back("");

    if (const Table* a = table_or_note(tables, "areas", "landscapes beyond the default", cat)) {
        for (size_t r = 0; r < a->size(); ++r) {
            const Value& b = a->cell(int64_t(r), "BiomeID");
            // Many areas can share a biome; the first row to mention it gives the name.
            if (b.is_number() && b.i() >= 0 && b.i() < 256 && !cat.biomes.count(int(b.i())))
                cat.biomes[int(b.i())] = text_of(a->cell(int64_t(r), "Biome"));
            const std::string continent = text_of(a->cell(int64_t(r), "Continent"));
            if (std::find(cat.continents.begin(), cat.continents.end(), continent) == cat.continents.end())
                cat.continents.push_back(continent);
        }
    }
    // Evolution always plays these two.
    cat.effects.insert("Poof");
    cat.effects.insert("Dispel");
    // The venture scratch record starts on biome 1.
    for (int b = 0; b <= 1; ++b)
        if (!cat.biomes.count(b)) cat.biomes[b] = "";
}

// The quest kinds and the attack pictures.
void read_quests_and_attacks(const Tables& tables, Catalogue& cat) {
    if (tables.exists("quests")) {
        const Table& q = tables.get("quests");
        for (size_t r = 0; r < q.size(); ++r)
            cat.quest_kinds.push_back({text_of(q.cell(int64_t(r), "Title")), text_of(q.cell(int64_t(r), "Target"))});
    }

    if (tables.exists("attacks")) {
        const Table& at = tables.get("attacks");
        // Rows sharing a picture are reduced to the first, whose element is kept. Numbers are
        // therefore unique, and the sort below orders by picture number alone.
        std::set<int> seen;
        for (size_t r = 0; r < at.size(); ++r) {
            const Value& sp = at.cell(int64_t(r), "Sprite");
            if (sp.is_number() && sp.i() >= 0 && sp.i() < 256 && seen.insert(int(sp.i())).second)
                cat.attack_sprites.push_back({int(sp.i()), text_of(at.cell(int64_t(r), "Element"))});
        }
        std::sort(cat.attack_sprites.begin(), cat.attack_sprites.end());
    }
}

}  // namespace

// read_forms must stay ahead of read_species. The screens member is left empty here; read_screens
// returns its rows separately.
Catalogue read_catalogue(const Tables& tables) {
    Catalogue cat;
    read_forms(tables, cat);
    read_species(tables, cat);
    read_items(tables, cat);
    read_skins(tables, cat);
    read_places(tables, cat);
    read_quests_and_attacks(tables, cat);
    return cat;
}

std::vector<ScreenRow> read_screens(const std::string& path, std::vector<std::string>& messages) {
    std::vector<ScreenRow> rows;
    // Binary mode hands the parser the file's bytes without line-end translation. A file that
    // can't be opened or parsed gives one message and an empty list.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        messages.push_back("screen manifest " + path + " is missing: no screen pictures");
        return rows;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    std::string err;
    auto table = parse_table("screens", ss.str(), &err);
    if (!table) {
        messages.push_back("screen manifest " + path + ": " + err);
        return rows;
    }
    auto cell = [&](size_t r, const char* c) { return text_of(table->cell(int64_t(r), c)); };
    for (size_t r = 0; r < table->size(); ++r) {
        ScreenRow row;
        row.picture = cell(r, "picture");
        // A picture name is a plain file name under res/screen/.
        bool plain = !row.picture.empty() && row.picture.find_first_of("/\\:") == std::string::npos &&
                     row.picture != "." && row.picture != "..";
        if (!plain) {
            messages.push_back("screen manifest row " + std::to_string(r + 2) + ": bad picture name \"" + row.picture +
                               "\"");
            continue;
        }
        std::string t = table->has_column("title") ? cell(r, "title") : "";
        // Searches for the two characters backslash and n, and puts one line break in their place.
        // Each turn removes one such pair, so the loop ends.
        for (size_t p; (p = t.find("\\n")) != std::string::npos;) t.replace(p, 2, "\n");
        row.title = t;
        std::string ch = table->has_column("choices") ? cell(r, "choices") : "";
        size_t start = 0;
        // Letting start equal the length keeps an empty choice after a final bar: "Yes|" gives
        // "Yes" and "". An empty cell gives no choices at all.
        while (!ch.empty() && start <= ch.size()) {
            size_t bar = ch.find('|', start);
            if (bar == std::string::npos) bar = ch.size();
            row.choices.push_back(ch.substr(start, bar - start));
            start = bar + 1;
        }
        row.style = table->has_column("style") ? cell(r, "style") : "";
        // Depends on the choices split above: a row without a style becomes a list if it has
        // choices, otherwise a notice.
        if (row.style.empty()) row.style = row.choices.empty() ? "notice" : "list";
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace nubra::assetgen
