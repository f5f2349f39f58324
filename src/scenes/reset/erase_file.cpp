/*
 * Wraps remove_file() and turns its reason into one console line that names the file without its
 * directory.
 */
#include "scenes/reset/erase_file.hpp"

#include "core/console.hpp"
#include "core/vault.hpp"

namespace nubra {

bool erase_file(const std::filesystem::path& file) {
    std::string why;
    if (remove_file(file, &why)) return true;
    console().err("Could not erase " + file.filename().string() + ": " + why);
    return false;
}

}  // namespace nubra
