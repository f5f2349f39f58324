// Everything the pictures are drawn from, read once from the data tables and the
// screen manifest. A missing table leaves its part empty, with a message.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/tables.hpp"
#include "creature.hpp"

namespace nubra::assetgen {

struct ItemInfo {
    int id = 0;
    std::string label, type, category, flag, mod1, mod2;
    int uses = 1;
    bool core = false;      // stands for a creature's core
    std::string core_type;  // the type of the first species whose core it is
};

struct ScreenRow {
    std::string picture;  // file name under res/screen/, without .png
    std::string title;    // "\n" in the file stands for a line break
    std::vector<std::string> choices;
    std::string style;  // list, pages, notice, field
};

struct Catalogue {
    std::vector<SpeciesInfo> species;                // by species id
    std::vector<int> forms;                          // form numbers
    std::map<int, std::string> form_names;           // form number -> its name in the forms table
    std::set<std::pair<int, int>> sheets;            // species, form: every sheet to draw
    std::vector<ItemInfo> items;                     // by item id
    std::vector<int> skins;                          // skin numbers (rows of the skin table)
    std::map<int, int> skin_sheet;                   // skin -> sheet pair
    std::map<int, std::string> skin_names;           // skin -> name from the editions' lists
    std::set<int> sheet_ids;                         // every sheet pair, 1 included
    std::vector<std::pair<std::string, int>> types;  // type name, icon frame
    std::vector<std::string> villages;               // by village id
    std::map<int, std::string> biomes;               // biome id -> name
    std::vector<std::string> continents;             // in the order the areas table first names them
    int egg_types = 1;
    std::set<std::string> effects;                            // effect animations the species name
    std::vector<std::pair<int, std::string>> attack_sprites;  // attack picture frames
    // The quest kinds by id: title and target.
    std::vector<std::pair<std::string, std::string>> quest_kinds;
    std::vector<ScreenRow> screens;
    std::vector<std::string> messages;  // what was missing
};

Catalogue read_catalogue(const Tables& tables);
// Reads the screen manifest (picture,title,choices[,style]); problems go to `messages`.
std::vector<ScreenRow> read_screens(const std::string& path, std::vector<std::string>& messages);

}  // namespace nubra::assetgen
