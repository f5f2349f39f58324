// Where the game's files are: the res/ tree it runs from and the player's data folder.
#pragma once

#include <filesystem>
#include <string>

namespace nubra::engine {

// The system's name as the game records it ("Linux" here; "Windows", "OSX" and
// "Android" on those builds).
std::string system_name();
// The platform's per-user application data folder for the game (not created).
std::filesystem::path default_user_dir();
// The folder that holds res/: $NUBRA_RES, then beside the executable and above
// it, then the working folder, then the build and source trees.
std::filesystem::path find_res_root(const std::string& argv0);

}  // namespace nubra::engine
