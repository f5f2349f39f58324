// Creature files: one party entry sealed into a file of its own in the user data
// directory, named by the creature's nickname and ".CHR", in the form of the save
// slots. The nickname is typed by the player, so it is checked before it names a
// file, both where a file is written and where one is read; and what a file holds
// is checked before it can enter the party.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/value.hpp"

namespace nubra {

class Global;

// A single plain file name: not empty, not "." or "..", no slash, backslash or
// colon, no control character, and none of the device names Windows reserves
// ("CON", "NUL", "COM1", ... also with an extension after them).
bool plain_file_name(std::string_view name);

// The creature file for a nickname, or nullopt (with a line on the error stream)
// when the nickname is not a plain file name, the file is a link, or it would
// resolve to a place other than the user data directory itself.
std::optional<std::filesystem::path> creature_file_path(const Global& g, std::string_view nickname);

// A creature record from outside (a creature file), checked and completed: every
// field of a party entry that it holds must be of that field's kind, its identity
// (species, token, gender, colour, form, level, status, personalities, item
// stacks) must be one the game knows, and every number finite. Missing fields
// take their blank values; fields a party entry does not have are dropped.
// nullopt and the reason in `why` when the record cannot enter the party.
std::optional<Value> check_creature_record(const Global& g, const Value& record, std::string* why = nullptr);

struct CreatureFile {
    std::filesystem::path path;  // the file read, the one to delete once the creature is back
    Value record;                // checked and completed
};
// Reads the creature file for a nickname. nullopt when the name is not a plain
// file name, the file is missing, damaged or made under another pass phrase, or
// its record fails the check; every cause but a missing file is explained on the
// error stream.
std::optional<CreatureFile> read_creature_file(const Global& g, std::string_view nickname);

// Writes a party entry to the file named by its nickname, replacing a file of that
// name, and prints "Saving a dream...". False, with nothing written, when the
// nickname is not a plain file name or the write fails.
bool write_creature_file(const Global& g, const Value& creature);

// Deletes a creature file; false (and a line on the error stream) when it stays.
bool delete_creature_file(const std::filesystem::path& path);

}  // namespace nubra
