// Our own PNG reader and writer (8-bit RGBA/RGB/grey/palette in, RGBA out), so that
// the core and the asset tool need no image library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image.hpp"

namespace nubra::engine {

std::optional<Image> png_decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::vector<uint8_t> png_encode(const Image& img);

std::optional<Image> png_load(const std::string& path, std::string* error = nullptr);
bool png_save(const std::string& path, const Image& img, std::string* error = nullptr);

}  // namespace nubra::engine
