// PNG reader and writer (any standard PNG in, RGBA out; indexed or RGBA written),
// for the headless device, the script runner's screenshots and the asset tool.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/image.hpp"

namespace nubra::engine {

std::optional<Image> png_decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::vector<uint8_t> png_encode(const Image& img);

std::optional<Image> png_load(const std::string& path, std::string* error = nullptr);
// The part `cell` of the picture, read row by row: the whole is never held. The
// same file is refused as by png_decode, for the same faults.
std::optional<Image> png_decode_cell(std::span<const uint8_t> bytes, Rect cell, std::string* error = nullptr);
std::optional<Image> png_load_cell(const std::string& path, Rect cell, std::string* error = nullptr);
bool png_save(const std::string& path, const Image& img, std::string* error = nullptr);
// Width and height from the file's header alone; nothing when the file cannot be
// read as a PNG or its size is one png_decode would refuse.
std::optional<std::pair<int, int>> png_size(const std::string& path);

}  // namespace nubra::engine
