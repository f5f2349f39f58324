// nubra_assetgen: draws every picture and synthesises every sound the game loads,
// from the data tables and the screen manifest, into a res/ tree.
//
//   nubra_assetgen --out <dir> --data <dir> [--screens <file>] [--contact-sheets <dir>] [--jobs N]
//                  [--list-species]
//
// The same tables and manifest always give the same bytes; a file whose bytes
// did not change is not rewritten.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "art.hpp"
#include "catalogue.hpp"
#include "core/console.hpp"
#include "core/tables.hpp"
#include "creature.hpp"
#include "engine/png.hpp"
#include "font.hpp"

#ifndef NUBRA_ASSETGEN_DIR
// Fallback folder for the default manifest when the build does not define one. It is a relative
// path, so it then resolves against the working directory.
#define NUBRA_ASSETGEN_DIR "tools/assetgen"
#endif

namespace fs = std::filesystem;
using namespace nubra::assetgen;

namespace {

// One output file and the way to produce it. Nothing is drawn when the job is listed: `make` runs
// later on whichever worker takes the job, in no fixed order, so it must not rely on another job
// having finished.
struct Job {
    std::string path;  // relative to the output folder
    std::function<std::vector<uint8_t>()> make;
};

std::vector<uint8_t> png(const Image& img) { return nubra::engine::png_encode(img); }

// Writes unless the file already holds these bytes.
enum class Written { Same, Written, Failed };
// Keeps an unchanged file untouched, timestamp included. The error-code overloads turn a missing
// file into a plain "no" instead of an exception.
Written write_if_changed(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The size is compared first because it is cheap: the old file is read only when the lengths
    // agree and the contents have to decide.
    if (fs::exists(file, ec) && fs::file_size(file, ec) == bytes.size()) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return Written::Same;
    }
    // The error is not looked at here: if the folder could not be made, opening the file below
    // fails and reports it.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return Written::Failed;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return out ? Written::Written : Written::Failed;
}

// Builds the full list without drawing anything. Many closures keep references or pointers into
// `cat`, so the catalogue must outlive the jobs and its vectors must not change until `run` has
// returned.
std::vector<Job> all_jobs(const Catalogue& cat) {
    std::vector<Job> jobs;
    // Wraps a drawing function so that the PNG encoding also happens inside the job, on the
    // worker's thread, and not while the list is built. It refers to the local `jobs`, so it is
    // usable only during this call.
    auto add = [&](std::string path, std::function<Image()> f) {
        jobs.push_back({std::move(path), [f] { return png(f()); }});
    };

    // Device.
    for (int skin : cat.skins) {
        // A skin without a name gets an empty string. The catalogue is const, which rules out
        // operator[], hence the count and at pair used for such lookups.
        std::string name = cat.skin_names.count(skin) ? cat.skin_names.at(skin) : "";
        add("shell/shell_" + std::to_string(skin) + ".png", [skin, name] { return device_frame(skin, name); });
    }
    for (int id : cat.sheet_ids) {
        add("shell/screen_" + std::to_string(id) + "_bg.png", [id] { return screen_back(id); });
        add("shell/screen_" + std::to_string(id) + "_fg.png", [id] { return screen_front(id); });
    }
    add("shell/icons.png", [] { return mode_icons(); });

    // Screens.
    add("screen/font.png", [] { return font_sheet(); });
    add("screen/_intro_1.png", [] { return intro_picture(1); });
    add("screen/_intro_2.png", [] { return intro_picture(2); });
    for (const auto& row : cat.screens) add("screen/" + row.picture + ".png", [row] { return screen_picture(row); });
    // `add` copies both the path and the drawing function, so the jobs do not depend on the list
    // this loop walks.
    for (auto& [path, draw] : extras_pictures()) add(path, draw);
    add("screen/world_homelands_day.png", [&cat] { return homelands(cat.villages, false); });
    add("screen/world_homelands_night.png", [&cat] { return homelands(cat.villages, true); });
    add("screen/world_biomes_Day.png", [&cat] { return biomes(cat.biomes, false); });
    add("screen/world_biomes_Night.png", [&cat] { return biomes(cat.biomes, true); });
    add("screen/room_upgrade.png", [] { return room_upgrade(); });
    add("screen/list_arrows.png", [] { return list_arrows(false); });
    add("screen/list_arrows_anim.png", [] { return list_arrows(true); });
    add("screen/gender.png", [] { return gender_icons(); });
    add("screen/ok_ng.png", [] { return ok_marks(); });
    add("screen/types.png", [&cat] { return type_icons(cat.types); });
    // Each art function appends its own pictures to the same list through `add`; those that draw
    // from the tables are also handed the catalogue.
    travel_art(cat, add);
    battle_art(cat, add);
    items_art(add);
    info_art(add);
    town_art(cat, add);
    venture_art(add);
    melee_art(add);
    store_art(cat, add);

    // Creatures, things.
    for (const auto& [sp, form] : cat.sheets) {
        // The species number of a sheet serves directly as the index into `cat.species`, so each
        // one in `cat.sheets` must be below that vector's size. The pointer stays valid because
        // the catalogue is not changed while jobs exist.
        const SpeciesInfo* info = &cat.species[size_t(sp)];
        FormLook look = form_look(form, cat.form_names.count(form) ? cat.form_names.at(form) : "");
        add("species/" + std::to_string(sp) + "_" + std::to_string(form) + ".png",
            [info, look] { return species_sheet(make_genome(*info), look); });
        // The two names order their numbers differently: species 12 in form 1 gives
        // species/12_1.png for the sheet but species/colour/clr_1_12.png for this picture.
        add("species/colour/clr_" + std::to_string(form) + "_" + std::to_string(sp) + ".png",
            [info, look] { return colour_picture(make_genome(*info), look); });
    }
    for (const auto& item : cat.items) {
        const ItemInfo* it = &item;
        add("object/item/item_" + std::to_string(item.id) + ".png", [it] { return item_picture(*it); });
    }
    add("object/eggs.png", [&cat] { return egg_picture(cat.egg_types); });
    for (const auto& name : cat.effects) add("object/effect/" + name + ".png", [name] { return effect_picture(name); });

    // Sounds.
    for (const auto& f : effect_files()) jobs.push_back({"snd/sfx/" + f, [f] { return wav_bytes(effect(f)); }});
    // Tracks are numbered from 1 up to and including the count, in the file names as well as in
    // the calls.
    for (int n = 1; n <= music_track_count(); ++n)
        jobs.push_back({"snd/mus/" + std::to_string(n) + ".wav", [n] { return wav_bytes(music_track(n)); }});
    return jobs;
}

// Shares the jobs among `threads` workers, the calling thread being one of them, and returns once
// all are done. Paths must be distinct, since two jobs with the same path could write the same
// file at once.
void run(std::vector<Job>& jobs, const fs::path& out, int threads, int& written, int& same,
         std::vector<std::string>& failed) {
    std::atomic<size_t> next{0};
    std::atomic<int> w{0}, s{0};
    std::mutex m;
    auto worker = [&] {
        // Taking and advancing the counter is one atomic step, so no job is taken twice. Each
        // worker overshoots once before it stops: with 3 jobs and 2 workers, indices 0 to 4 are
        // handed out and 3 and 4 fail the test.
        for (size_t i; (i = next++) < jobs.size();) {
            Written r = write_if_changed(out / jobs[i].path, jobs[i].make());
            if (r == Written::Written)
                ++w;
            else if (r == Written::Same)
                ++s;
            else {
                // The two counts are atomic, but a vector cannot be appended to from several
                // threads at once, so failures go through the lock.
                std::lock_guard<std::mutex> lock(m);
                failed.push_back(jobs[i].path);
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the caller runs `worker` itself: 4 threads means 3 started here, and 1
    // means none.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // The workers use this function's locals by reference, so they must be joined before the
    // totals are read and before it returns.
    for (auto& t : pool) t.join();
    written = w;
    same = s;
    // Failures arrive in whatever order the threads met them; sorting makes the report repeatable.
    std::sort(failed.begin(), failed.end());
}

// ---------------------------------------------------------------- contact sheets

Rgba checker(int x, int y) {
    // Squares of 4 x 4 pixels: (0, 0) sums to 0 and gets the lighter colour, (4, 0) sums to 1 and
    // gets the darker.
    return ((x / 4 + y / 4) % 2) ? nubra::assetgen::hex(0xE4E0D4) : nubra::assetgen::hex(0xF2EFE6);
}

Image species_contact(const Catalogue& cat) {
    const int block_w = 16 * 32 + 12, block_h = 64 + 14, per_row = 2;
    int n = int(cat.species.size());
    // Rounds up, so 5 species take 3 rows, and keeps one row even for an empty catalogue.
    int rows = std::max(1, (n + per_row - 1) / per_row);
    Image img(per_row * block_w + 8, rows * block_h + 8);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) img.at(x, y) = checker(x, y);
    TextStyle ink;
    ink.colour = hex(0x282030);
    for (int i = 0; i < n; ++i) {
        const SpeciesInfo& sp = cat.species[size_t(i)];
        // Form 1 is preferred where the catalogue has a sheet for it. Otherwise the first listed
        // form stands in, so `cat.forms` must not be empty then.
        int form = cat.sheets.count({sp.id, 1}) ? 1 : cat.forms.front();
        FormLook look = form_look(form, cat.form_names.count(form) ? cat.form_names.at(form) : "");
        int x = 4 + (i % per_row) * block_w, y = 4 + (i / per_row) * block_h;
        Genome g = make_genome(sp);
        std::string label = std::to_string(sp.id) + " " + sp.name + " (" + kind_name(g.kind) + ", " +
                            plan_name(g.plan) + (g.variant ? " " + std::to_string(g.variant) : "") + ", stage " +
                            std::to_string(g.stage) + "/" + std::to_string(g.stages) + ", " + sp.type1 +
                            (sp.type2.empty() || sp.type2 == "-" ? "" : "/" + sp.type2) + ", " + sp.family + ")";
        draw_text(img, x, y + 2, label, ink);
        blend_into(img, species_sheet(g, look), x, y + 12);
    }
    return img;
}

Image screens_contact(const Catalogue& cat) {
    struct Entry {
        std::string label;
        Image pic;
        int frame_w;
    };
    std::vector<Entry> entries;
    entries.push_back({"_intro_1", intro_picture(1), 180});
    entries.push_back({"_intro_2", intro_picture(2), 180});
    for (const auto& row : cat.screens) entries.push_back({row.picture, screen_picture(row), 180});
    entries.push_back({"room_upgrade", room_upgrade(), 180});
    // The same function that queues jobs in `all_jobs` gets a different callback here, one that
    // draws at once. Its labels are therefore whole paths such as screen/gear_carton.png, unlike
    // the bare names around it.
    items_art([&](std::string path, std::function<Image()> draw) { entries.push_back({path, draw(), 180}); });
    entries.push_back({"world_homelands_day", homelands(cat.villages, false), 180});
    entries.push_back({"world_homelands_night", homelands(cat.villages, true), 180});
    entries.push_back({"world_biomes_Day", biomes(cat.biomes, false), biome_frame_width()});
    entries.push_back({"world_biomes_Night", biomes(cat.biomes, true), biome_frame_width()});
    // Frames flow cell after cell, each labelled with its picture, so the sheet stays
    // inside what a picture reader takes however many screens there are.
    const int cols = 8, cell_w = 184, cell_h = 128 + 14;
    // Must count frames exactly as the drawing loop below does, since the sheet's height comes
    // from it. A picture narrower than 180 still takes one cell.
    int cells = 0;
    for (const auto& e : entries) cells += std::max(1, e.pic.w / 180);
    // The division comes before the multiplication, giving whole rows: 17 cells make 24 / 8 = 3
    // rows, so 3 * 142 + 8 = 434 pixels.
    Image img(cols * cell_w + 8, (cells + cols - 1) / cols * cell_h + 8, hex(0x3C3848));
    Image bg = screen_back(2), fg = screen_front(2), plain = screen_back(1);
    TextStyle label;
    label.colour = hex(0xF0ECE0);
    int cell = 0;
    for (const auto& e : entries) {
        // These pictures go on the plain back without the front layer; the others are sandwiched
        // between the back and front of sheet 2.
        bool full_colour = e.label.rfind("world_", 0) == 0 || e.label == "room_upgrade";
        int frames = std::max(1, e.pic.w / 180);
        for (int f = 0; f < frames; ++f, ++cell) {
            int x = 4 + (cell % cols) * cell_w, y = 4 + (cell / cols) * cell_h;
            draw_text(img, x, y + 2, e.label + " " + std::to_string(f), label);
            // A fresh copy for each frame, because the blending below draws into it and the back
            // is needed again.
            Image frame = full_colour ? plain : bg;
            blend_into(frame, crop(e.pic, f * 180, 0, 180, 128), 0, 0);
            if (!full_colour) blend_into(frame, fg, 0, 0);
            copy_into(img, frame, x, y + 12);
        }
    }
    return img;
}

// Every skin as the player sees it: sheets, a screen, the frame and its icons.
Image devices_contact(const Catalogue& cat) {
    int n = int(cat.skins.size());
    const int per_row = 6;
    Image img(per_row * 224 + 4, ((n + per_row - 1) / per_row) * 256 + 4, hex(0x3C3848));
    // With no screens at all a built-in menu is shown. Otherwise the first row is the fallback,
    // and the loop below replaces it with the row named "menu" if there is one.
    ScreenRow sample = cat.screens.empty()
                           ? ScreenRow{"menu", "NUBRA", {"New game", "Load", "Settings", "Extras"}, "list"}
                           : cat.screens.front();
    for (const auto& row : cat.screens)
        if (row.picture == "menu") sample = row;
    Image screen = screen_picture(sample);
    Image icons = mode_icons();
    TextStyle label;
    label.colour = hex(0xF0ECE0);
    for (int i = 0; i < n; ++i) {
        int skin = cat.skins[size_t(i)];
        int sheet = cat.skin_sheet.count(skin) ? cat.skin_sheet.at(skin) : 1;
        std::string name = cat.skin_names.count(skin) ? cat.skin_names.at(skin) : "";
        // The layers are stacked in order: sheet back, screen, sheet front, device frame, icons.
        // The glass starts at (20, 44), and the icon strip ends at 28 + 14 = 42, just above it.
        Image dev(220, 240);
        blend_into(dev, screen_back(sheet), 20, 44);
        // Successive skins show successive frames and wrap round: with a screen picture 720 wide
        // there are 4 frames, so skin index 5 shows frame 1.
        blend_into(dev, crop(screen, (i % std::max(1, screen.w / 180)) * 180, 0, 180, 128), 20, 44);
        blend_into(dev, screen_front(sheet), 20, 44);
        blend_into(dev, device_frame(skin, name), 0, 0);
        blend_into(dev, crop(icons, (i % 6) * 180, 0, 180, 14), 20, 28);
        int x = 4 + (i % per_row) * 224, y = 4 + (i / per_row) * 256;
        draw_text(img, x, y + 2, std::to_string(skin) + " " + name + " (sheet " + std::to_string(sheet) + ")", label);
        copy_into(img, dev, x, y + 14);
    }
    return img;
}

// The evolution lines, a line a row: each form's standing figure (gender 0,
// form 1) four times its size, as the home screen shows it side by side with
// the form it came from. Eight lines a page.
std::vector<Image> evolutions_contact(const Catalogue& cat) {
    // The map orders the pages by line number, and the pointers refer into `cat.species`. Species
    // with a single stage are left out, so the result can be empty.
    std::map<int, std::vector<const SpeciesInfo*>> lines;
    for (const SpeciesInfo& sp : cat.species)
        if (sp.stages > 1) lines[sp.line].push_back(&sp);
    const int cell = 128, cell_w = cell + 8, row_w = 4 * cell_w + 12, row_h = cell + 22, per_page = 8;
    TextStyle ink;
    ink.colour = hex(0x282030);
    std::vector<Image> pages;
    int i = 0;
    for (auto& [line, forms] : lines) {
        // Every eighth line opens a new page, so index 8 starts the second one. Within a page the
        // lines fill two columns, left then right.
        if (i % per_page == 0) {
            pages.emplace_back(2 * row_w + 8, (per_page / 2) * row_h + 8);
            for (int y = 0; y < pages.back().h; ++y)
                for (int x = 0; x < pages.back().w; ++x) pages.back().at(x, y) = checker(x, y);
        }
        // The sort is stable, so forms sharing a stage keep the order of the species table.
        std::stable_sort(forms.begin(), forms.end(), [](auto* a, auto* b) { return a->stage < b->stage; });
        int x = 4 + (i % 2) * row_w, y = 4 + ((i % per_page) / 2) * row_h;
        // A row has room for four figures; further forms of the line are not drawn.
        for (size_t f = 0; f < forms.size() && f < 4; ++f) {
            Image frame = crop(species_sheet(make_genome(*forms[f]), FormLook::Normal), 0, 0, 32, 32);
            Image big(cell, cell);
            // Enlarges without smoothing: each source pixel fills a 4 x 4 block, so column 7 reads
            // source column 1.
            for (int py = 0; py < cell; ++py)
                for (int px = 0; px < cell; ++px) big.at(px, py) = frame.at(px / 4, py / 4);
            blend_into(pages.back(), big, x + int(f) * cell_w, y);
            draw_text(pages.back(), x + int(f) * cell_w, y + cell + 2, forms[f]->name, ink);
        }
        ++i;
    }
    return pages;
}

// Every item's three frames with its name, and the type badges and eggs.
Image things_contact(const Catalogue& cat) {
    const int cell_w = 176, cell_h = 20, cols = 6;
    int n = int(cat.items.size());
    int rows = (n + cols - 1) / cols;
    Image types = type_icons(cat.types), eggs = egg_picture(cat.egg_types);
    // The eggs are cut into strips of up to 1024 pixels placed under each other, which fits the
    // sheet's width of 6 * 176 + 8 = 1064. The strip count rounds up: a width of 2500 needs 3, the
    // last one 452 wide.
    Image img(cols * cell_w + 8, rows * cell_h + 8 + 16 + eggs.h * ((eggs.w + 1023) / 1024) + 8, checker(0, 0));
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) img.at(x, y) = checker(x, y);
    TextStyle ink;
    ink.colour = hex(0x282030);
    for (int i = 0; i < n; ++i) {
        const ItemInfo& it = cat.items[size_t(i)];
        int x = 4 + (i % cols) * cell_w, y = 4 + (i / cols) * cell_h;
        blend_into(img, item_picture(it), x, y);
        draw_text(img, x + 50, y + 4, std::to_string(it.id) + " " + it.label.substr(0, 16), ink);
    }
    int y = 8 + rows * cell_h;
    blend_into(img, types, 4, y);
    y += 16;
    for (int x = 0; x < eggs.w; x += 1024)
        blend_into(img, crop(eggs, x, 0, std::min(1024, eggs.w - x), eggs.h), 4, y + (x / 1024) * eggs.h);
    return img;
}

// Writes numbered pages (stem_1.png, stem_2.png, ...); false when one cannot be written.
bool write_pages(const fs::path& dir, const std::string& stem, const std::vector<Image>& pages) {
    // Stops at the first page that fails. An empty list counts as success, and pages numbered
    // beyond this list by an earlier run are left in place.
    for (size_t i = 0; i < pages.size(); ++i)
        if (write_if_changed(dir / (stem + "_" + std::to_string(i + 1) + ".png"), png(pages[i])) == Written::Failed)
            return false;
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: nubra_assetgen --out <res dir> --data <data dir> [--screens <manifest>] "
                 "[--contact-sheets <dir>] [--jobs N] [--list-species]\n");
    // Exit status for a bad command line, distinct from the 1 that `main` returns when something
    // could not be written.
    return 2;
}

// One line a species, tab-separated, for checks that read how each is drawn:
// id, name, evolution line, stage, kind, body plan, family.
void list_species(const Catalogue& cat) {
    for (const SpeciesInfo& sp : cat.species) {
        // Stage, kind and plan come from the genome, which is what the sheets are drawn from,
        // while the other columns come straight from the table.
        Genome g = make_genome(sp);
        std::printf("%d\t%s\t%d\t%d\t%s\t%s\t%s\n", sp.id, sp.name.c_str(), sp.line, g.stage, kind_name(g.kind),
                    plan_name(g.plan), sp.family.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, data, contact;
    bool listing = false;
    std::string screens = std::string(NUBRA_ASSETGEN_DIR) + "/screens.csv";
    // The library may report 0 when it cannot tell the number of cores; the clamp turns that into
    // 1.
    int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves `i` past it. When the option is the last argument it
        // returns false, and the option falls through to the usage message.
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        std::string n;
        if (a == "--out" && value(out)) continue;
        if (a == "--data" && value(data)) continue;
        if (a == "--screens" && value(screens)) continue;
        if (a == "--contact-sheets" && value(contact)) continue;
        if (a == "--list-species") {
            listing = true;
            continue;
        }
        if (a == "--jobs" && value(n)) {
            // Text that is not a number reads as 0 and becomes 1 thread; 40 becomes 16.
            threads = std::clamp(std::atoi(n.c_str()), 1, 16);
            continue;
        }
        return usage();
    }
    // The data folder is needed in every mode, along with at least one thing to produce: the tree,
    // the contact sheets or the list.
    if (data.empty() || (out.empty() && contact.empty() && !listing)) return usage();

    auto& con = nubra::console();
    auto t0 = std::chrono::steady_clock::now();
    nubra::Tables tables{fs::path(data)};
    Catalogue cat = read_catalogue(tables);
    cat.screens = read_screens(screens, cat.messages);
    // Messages are printed only after the screens are read, as `read_screens` is handed the same
    // list. They neither stop the run nor affect the exit status.
    for (const auto& m : cat.messages) con.err("assetgen: " + m);
    if (listing) {
        list_species(cat);
        if (out.empty() && contact.empty()) return 0;
    }

    int written = 0, same = 0;
    std::vector<std::string> failed;
    size_t job_count = 0;
    if (!out.empty()) {
        std::vector<Job> jobs = all_jobs(cat);
        job_count = jobs.size();
        run(jobs, fs::path(out), threads, written, same, failed);
        for (const auto& f : failed) con.err("assetgen: cannot write " + (fs::path(out) / f).string());
    }
    if (!contact.empty()) {
        std::error_code ec;
        fs::create_directories(contact, ec);
        // These are drawn and written one after another on this thread. The first failure ends the
        // chain, so the sheets after it are not drawn.
        if (write_if_changed(fs::path(contact) / "species_contact.png", png(species_contact(cat))) == Written::Failed ||
            write_if_changed(fs::path(contact) / "screens_contact.png", png(screens_contact(cat))) == Written::Failed ||
            write_if_changed(fs::path(contact) / "devices_contact.png", png(devices_contact(cat))) == Written::Failed ||
            write_if_changed(fs::path(contact) / "things_contact.png", png(things_contact(cat))) == Written::Failed ||
            !write_pages(fs::path(contact), "evolutions_contact", evolutions_contact(cat))) {
            con.err("assetgen: cannot write the contact sheets into " + contact);
            // Only makes the exit status 1; the failed files of the tree were already reported
            // above.
            failed.push_back("contact");
        }
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    char line[200];
    std::snprintf(line, sizeof line, "assetgen: %zu files (%d written, %d unchanged) in %.1f s", job_count, written,
                  same, secs);
    con.out(line);
    return failed.empty() ? 0 : 1;
}
