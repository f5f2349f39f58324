// Reading a save slot into the running game and letting it go: shared by the
// title's load screen, the system menu's reload and the way back to the title.
#pragma once

#include <filesystem>

namespace nubra {

class Global;
class Shell;

// Reads `file` over the save record and makes it the current slot, puts its skin
// on the device, plays the load beep, brings a slot of an older data revision up
// to date and stamps the running revision into the record. Writes no file.
// A slot that is missing or cannot be read changes nothing and gives false.
bool recall_slot(Global& global, Shell& shell, const std::filesystem::path& file);

// Puts a fresh default save record in place of the game in memory and the
// device's skin back on with it (frame and screen sheets), so that nothing of
// the game left behind shows on the title's screens. Writes no file.
void forget_game(Global& global, Shell& shell);

}  // namespace nubra
