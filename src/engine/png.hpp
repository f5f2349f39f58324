// PNG reader and writer (any standard PNG in, RGBA out; indexed or RGBA written),
// for the headless device, the script runner's screenshots and the asset tool.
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
