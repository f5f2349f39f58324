// Deleting a file of the device for the reset tools.
#pragma once

#include <filesystem>

namespace nubra {

// True when the file is gone (also when it never existed); a deletion that failed
// is reported on the error stream and gives false.
bool erase_file(const std::filesystem::path& file);

}  // namespace nubra
