// The pictures and sounds of the game, each a function of the catalogue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "paint.hpp"

namespace nubra::assetgen {

// Device frame, screen sheets and the mode icons.
Image device_frame(int skin, const std::string& name);
Image screen_back(int sheet);
Image screen_front(int sheet);
Image mode_icons();

// Screens: the intro pictures, list screens and notices from the manifest,
// arrival pictures and maps.
Image intro_picture(int n);
Image screen_picture(const ScreenRow& row);
Image homelands(const std::vector<std::string>& villages, bool night);
int biome_frame_width();
Image biomes(const std::map<int, std::string>& biomes, bool night);
Image room_upgrade();
Image list_arrows(bool animated);
Image gender_icons();
Image ok_marks();
// The extras and the training minigames: index and profile pages, the games'
// backdrops and things (by path under res/).
std::vector<std::pair<std::string, std::function<Image()>>> extras_pictures();

// Travel and team selection (travel_art.cpp): hands each picture to `add` by path.
using AddPicture = std::function<void(std::string, std::function<Image()>)>;
void travel_art(const Catalogue& cat, const AddPicture& add);
// The quick battle (battle_art.cpp): the attack sheet, the splash, the go-signal,
// the field, the hit flash and the two hit-point bars.
void battle_art(const Catalogue& cat, const AddPicture& add);
// The information screens (info_art.cpp).
void info_art(const AddPicture& add);
// The town's quests and shop (town_art.cpp).
void town_art(const Catalogue& cat, const AddPicture& add);
// The battle menu's tourneys and melee, and the outings' side screens (melee_art.cpp).
void melee_art(const AddPicture& add);
// The eatery, the special store, the transfer counter and evolution (store_art.cpp).
void store_art(const Catalogue& cat, const AddPicture& add);

// Things: items, type icons, eggs, attack pictures.
Image item_picture(const ItemInfo& item);
Image type_icons(const std::vector<std::pair<std::string, int>>& types);
int type_icon_width();
Image egg_picture(int egg_types);
Image attack_picture(const std::vector<std::pair<int, std::string>>& sprites);
// The vanishing effect a species' EffectType names: 6 frames of 32 x 32.
Image effect_picture(const std::string& name);

// Items at home (items_art.cpp): the carton's and the item lists' backgrounds,
// handed to `add` by path.
Image carton_background();
Image select_background(bool pouch);
void items_art(const AddPicture& add);

// Ventures (venture_art.cpp): the outing's outcome picture, the encounter's backdrop
// and the marks, handed to `add` by path.
void venture_art(const AddPicture& add);

// Sounds: 16-bit mono PCM at 22050 Hz.
struct Sound {
    std::string file;
    std::vector<int16_t> samples;
};
std::vector<std::string> effect_files();
std::vector<int16_t> effect(const std::string& file);
int music_track_count();
std::vector<int16_t> music_track(int n);
std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& samples);

}  // namespace nubra::assetgen
