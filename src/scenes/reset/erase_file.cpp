#include "scenes/reset/erase_file.hpp"

#include "core/console.hpp"

namespace nubra {

bool erase_file(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!ec) return true;
    console().err("Could not erase " + file.filename().string() + ": " + ec.message());
    return false;
}

}  // namespace nubra
