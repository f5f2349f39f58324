// The asset tool run on a small set of tables: the same input gives the same
// bytes, bad input gives messages and no stray files, and what it draws tells
// species, poses and genders apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/png.hpp"

#ifdef NUBRA_ASSETGEN

namespace fs = std::filesystem;
using nubra::engine::Image;

namespace {

// What one run of the tool left: the value std::system gave back, not decoded into an exit code,
// and all the text on stderr. The tests therefore only ask whether status is 0.
struct ToolRun {
    int status;
    std::string err;
};

// Each test process gets folders of its own: the tests run side by side.
fs::path scratch(const std::string& name) {
    fs::path p = fs::path(::testing::TempDir()) / ("nubra_assetgen_" + std::to_string(getpid()) + "_" + name);
    // A process id can come round again, so leftovers of an earlier run under the same name are
    // removed first.
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Pastes args into a shell command as they stand, so they must already be in shell form.
// std::system waits for the tool to end, so stderr.txt is complete when it is read back. Both
// output files go into work, which must exist.
ToolRun run_tool(const std::string& args, const fs::path& work) {
    fs::path err = work / "stderr.txt";
    std::string cmd =
        std::string(NUBRA_ASSETGEN) + " " + args + " >" + (work / "stdout.txt").string() + " 2>" + err.string();
    int status = std::system(cmd.c_str());
    std::ifstream f(err);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return {status, text};
}

// Maps each regular file's path, relative to root, to its bytes. Relative keys let two trees in
// different folders be compared entry by entry.
std::map<std::string, std::string> files_under(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        // Binary mode keeps the bytes as they are on disk, which the byte comparison relies on.
        std::ifstream f(e.path(), std::ios::binary);
        out[fs::relative(e.path(), root).string()] =
            std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    return out;
}

// Cuts out one square frame, counting from left to right and then down. In a sheet 512 wide with
// frames of 32 there are 16 to a row, so index 19 starts at x 96, y 32. The sheet must be at least
// one frame wide, or per_row would be 0 and the division fail.
Image frame_of(const Image& sheet, int index, int size) {
    Image out(size, size);
    int per_row = sheet.w / size;
    int ox = (index % per_row) * size, oy = (index / per_row) * size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) out.at(x, y) = sheet.at(ox + x, oy + y);
    return out;
}

// Compares by position in the pixel array, so both images need the same size for the count to mean
// anything.
int differing_pixels(const Image& a, const Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += !(a.px[i] == b.px[i]);
    return n;
}

// Runs the tool once on the fixture tables and shares the result among the suite's tests, which
// only read it. The setup just records the status; each test asserts it first, so a failed run
// shows up there and not as a row of missing pictures.
class AssetTool : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new fs::path(scratch("fixtures"));
        // The paths from the build are macros joined to the neighbouring text, so they must expand
        // to string literals.
        ToolRun r =
            run_tool("--out " + (*out_ / "res").string() +
                         " --data " NUBRA_ASSETGEN_FIXTURES " --screens " NUBRA_SCREEN_MANIFEST " --contact-sheets " +
                         (*out_ / "contact").string(),
                     *out_);
        status_ = r.status;
    }
    static void TearDownTestSuite() {
        // The folder goes before the path object that names it.
        fs::remove_all(*out_);
        delete out_;
    }
    static fs::path* out_;
    static int status_;
};
fs::path* AssetTool::out_ = nullptr;
// Not 0 from the start, so a run that never took place cannot pass for a good one.
int AssetTool::status_ = -1;

}  // namespace

// The second run is held to one job while the first names no number, so output that hangs on the
// number or order of jobs would show as a difference. Only the res trees are compared; the second
// run makes no contact sheets.
TEST_F(AssetTool, SameTablesGiveTheSameBytes) {
    ASSERT_EQ(status_, 0);
    fs::path again = scratch("again");
    ToolRun r = run_tool("--out " + (again / "res").string() +
                             " --data " NUBRA_ASSETGEN_FIXTURES " --screens " NUBRA_SCREEN_MANIFEST " --jobs 1",
                         again);
    ASSERT_EQ(r.status, 0) << r.err;
    auto a = files_under(*out_ / "res"), b = files_under(again / "res");
    ASSERT_EQ(a.size(), b.size());
    // Equal sizes together with every path of a found in b mean the same set of files. The count()
    // comes first so that b[path] never adds an empty entry.
    for (const auto& [path, bytes] : a) EXPECT_TRUE(b.count(path) && b[path] == bytes) << path;
    fs::remove_all(again);
}

// Each sheet is 16 poses across and two genders down, in frames of 32: 512 by 64. Within a gender
// each pose is set against the later ones, 120 pairs; between species only pose 0 of the first
// gender is compared.
TEST_F(AssetTool, EverySpeciesLooksDifferentAndEveryPoseAndGenderToo) {
    ASSERT_EQ(status_, 0);
    std::vector<Image> standing;
    for (int s = 0;; ++s) {
        fs::path p = *out_ / "res/species" / (std::to_string(s) + "_1.png");
        // Species are numbered from 0 without gaps, so the first missing sheet ends the loop. The
        // count after the loop catches a listing that stops too early.
        if (!fs::exists(p)) break;
        auto sheet = nubra::engine::png_load(p.string());
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->w, 512);
        ASSERT_EQ(sheet->h, 64);
        for (int g = 0; g < 2; ++g)
            for (int a = 0; a < 16; ++a) {
                // Pose 3 of the second gender is frame 3 + 16 = 19.
                Image pa = frame_of(*sheet, a + 16 * g, 32);
                int filled = 0;
                for (auto& px : pa.px) filled += px.a != 0;
                // At least 81 of the frame's 1024 pixels must be painted.
                EXPECT_GT(filled, 80) << "species " << s << " pose " << a << " is nearly empty";
                for (int b = a + 1; b < 16; ++b)
                    EXPECT_GT(differing_pixels(pa, frame_of(*sheet, b + 16 * g, 32)), 6)
                        << "species " << s << " poses " << a << " and " << b << " look the same";
            }
        // Frames 0 and 16 are the same pose in the two gender rows.
        EXPECT_GT(differing_pixels(frame_of(*sheet, 0, 32), frame_of(*sheet, 16, 32)), 10)
            << "genders of species " << s;
        standing.push_back(frame_of(*sheet, 0, 32));
    }
    ASSERT_GE(standing.size(), 40u);
    for (size_t a = 0; a < standing.size(); ++a)
        for (size_t b = a + 1; b < standing.size(); ++b)
            EXPECT_GT(differing_pixels(standing[a], standing[b]), 40)
                << "species " << a << " and " << b << " look alike";
}

TEST_F(AssetTool, WithoutAnEvolutionTableALineStillGrowsByItsNumbers) {
    // These tables have no evolution table: a line is a SpeciesID, its forms
    // numbered by SpeciesNo. Each later form paints a quarter more than the one
    // before it, in both genders (Luvin 1, Riwen 2, Shakix 3; Bimo 1, Mokix 2).
    ASSERT_EQ(status_, 0);
    // Counts the painted pixels of pose 0 for one gender. It uses EXPECT because an ASSERT cannot
    // return from a function that gives back an int; a missing sheet is recorded as a failure and
    // counts as 0.
    auto painted = [&](int species, int gender) {
        auto sheet = nubra::engine::png_load((*out_ / "res/species" / (std::to_string(species) + "_1.png")).string());
        EXPECT_TRUE(sheet) << "species " << species;
        int n = 0;
        if (sheet)
            for (const auto& px : frame_of(*sheet, 16 * gender, 32).px) n += px.a != 0;
        return n;
    };
    // The chain 2, 3, 4 is checked step by step, so its last form paints at least 1.25 x 1.25 =
    // 1.5625 times the first. From 100 pixels the next form needs 125.
    for (auto [before, after] : {std::pair{2, 3}, std::pair{3, 4}, std::pair{20, 21}})
        for (int gender = 0; gender < 2; ++gender)
            EXPECT_GE(painted(after, gender), 1.25 * painted(before, gender))
                << "species " << before << " -> " << after << ", gender " << gender;
}

// The folder for these comes from the fixture's --contact-sheets argument. Only a least size is
// asked for, so the layout may change without breaking the test.
TEST_F(AssetTool, WritesTheContactSheetsForReview) {
    ASSERT_EQ(status_, 0);
    for (const char* name :
         {"species_contact.png", "screens_contact.png", "devices_contact.png", "evolutions_contact_1.png"}) {
        auto img = nubra::engine::png_load((*out_ / "contact" / name).string());
        ASSERT_TRUE(img) << name;
        EXPECT_GT(img->w, 500) << name;
        EXPECT_GT(img->h, 300) << name;
    }
}

TEST_F(AssetTool, ListScreensHaveOneFrameForEveryChoiceWithThatChoiceHighlighted) {
    ASSERT_EQ(status_, 0);
    auto menu = nubra::engine::png_load((*out_ / "res/screen/title_menu.png").string());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->w, 4 * 180);  // new game, load, settings, extras
    // Each frame differs from every other one: the highlight moves.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            int diff = 0;
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 180; ++x) diff += !(menu->at(a * 180 + x, y) == menu->at(b * 180 + x, y));
            // More than 200 of a frame's 180 x 128 = 23040 pixels must change, so a few stray
            // pixels do not count as a moved highlight.
            EXPECT_GT(diff, 200) << a << " " << b;
        }
}

// The data folder exists but is empty. The run must still end with 0, name the absent tables on
// stderr and draw the pictures and sounds listed below.
TEST(AssetToolInput, MissingTablesAreReportedAndTheRestIsStillDrawn) {
    fs::path work = scratch("empty");
    fs::create_directories(work / "data");
    ToolRun r = run_tool("--out " + (work / "res").string() + " --data " + (work / "data").string() +
                             " --screens " NUBRA_SCREEN_MANIFEST,
                         work);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("species"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("items"), std::string::npos) << r.err;
    for (const char* p : {"shell/shell_0.png", "shell/screen_1_bg.png", "shell/icons.png", "screen/font.png",
                          "screen/title_menu.png", "snd/sfx/accept.wav", "snd/mus/1.wav"})
        EXPECT_TRUE(fs::exists(work / "res" / p)) << p;
    fs::remove_all(work);
}

// The device writes every heading in capitals, whatever case the manifest gives:
// a list's, a notice's and a page's heading (the page's choice in it too); the
// lines under a heading keep theirs.
TEST(AssetToolInput, HeadingsAreDrawnInCapitals) {
    fs::path work = scratch("headings");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool starts. The doubled backslash puts a backslash and an n into the cell, which keeps each
    // title on one row of the table.
    std::ofstream(work / "screens.csv")
        << "picture,title,choices,style\n"
           "list_mixed,Menu\\nTwo words,One|Two,\nlist_caps,MENU\\nTwo words,One|Two,\n"
           "notice_mixed,Ready?\\nAll set,,notice\nnotice_caps,READY?\\nAll set,,notice\n"
           "pages_mixed,Status,Raid|Leader,pages\npages_caps,STATUS,RAID|LEADER,pages\n";
    ToolRun r = run_tool("--out " + (work / "res").string() + " --data " + (work / "data").string() + " --screens " +
                             (work / "screens.csv").string(),
                         work);
    ASSERT_EQ(r.status, 0) << r.err;
    // The two rows of a kind differ only in the case of the heading and, for pages, of the
    // choices, so their pictures must match pixel for pixel.
    for (const char* kind : {"list", "notice", "pages"}) {
        SCOPED_TRACE(kind);
        auto mixed = nubra::engine::png_load((work / "res/screen" / (std::string(kind) + "_mixed.png")).string());
        auto caps = nubra::engine::png_load((work / "res/screen" / (std::string(kind) + "_caps.png")).string());
        ASSERT_TRUE(mixed && caps);
        EXPECT_EQ(differing_pixels(*mixed, *caps), 0);
    }
    fs::remove_all(work);
}

// Two manifests with the same rows, except that the first ends in an unclosed quote. From the
// first run only a message naming the file is expected; the row checks follow the second,
// well-formed one.
TEST(AssetToolInput, ManifestRowsWithUnsafeNamesAreSkippedWithAMessage) {
    fs::path work = scratch("manifest");
    std::ofstream(work / "screens.csv")
        << "picture,title,choices\n../escape,Bad,A|B\nsub/dir,Bad,A\nfine,Fine,One|Two\n\"broken";
    std::ofstream(work / "screens_ok.csv")
        << "picture,title,choices\n../escape,Bad,A|B\nsub/dir,Bad,A\nfine,Fine,One|Two\n";
    ToolRun broken = run_tool("--out " + (work / "res").string() + " --data " + (work / "data").string() +
                                  " --screens " + (work / "screens.csv").string(),
                              work);
    EXPECT_EQ(broken.status, 0);
    EXPECT_NE(broken.err.find("screens.csv"), std::string::npos) << broken.err;
    ToolRun r = run_tool("--out " + (work / "res").string() + " --data " + (work / "data").string() + " --screens " +
                             (work / "screens_ok.csv").string(),
                         work);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("../escape"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("sub/dir"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(work / "res/screen/fine.png"));
    // From res/screen, "../escape" would land here. Both runs write to the same tree, so the
    // file's absence speaks for both.
    EXPECT_FALSE(fs::exists(work / "res/escape.png"));
    EXPECT_FALSE(fs::exists(work / "res/screen/sub"));
    fs::remove_all(work);
}

TEST(AssetToolInput, BrokenCellsAreReportedOrTakenAsTheirDefault) {
    fs::path work = scratch("broken");
    fs::create_directories(work / "data");
    // The first species has text in its number columns, a far too large egg type and an effect
    // name that climbs out of its folder; the second is sound. Both must still get a sheet.
    std::ofstream(work / "data/species.csv")
        << "Species,SpeciesID,SpeciesNo,Type 1,Type 2,Race,Family,EggType,EffectType\n"
           "Oddling,x,y,Fire,-,Nowhere,Nobody,99999999,../../up\n"
           "Plainling,1,1,Water,,Animals,Fauna,2,Poof\n";
    // The row that is not a number must not stop the one after it: sheet 3 is looked for below.
    std::ofstream(work / "data/shell.csv") << "SheetID\nnot a number\n3\n";
    std::ofstream(work / "data/types.csv") << "Fire,Water\n0,9999\n";
    ToolRun r = run_tool("--out " + (work / "res").string() + " --data " + (work / "data").string() +
                             " --screens " NUBRA_SCREEN_MANIFEST,
                         work);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("egg kind"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("../../up"), std::string::npos) << r.err;
    // Two levels up from a folder inside res is work itself, so this is where the climbing effect
    // name would have put its picture.
    EXPECT_FALSE(fs::exists(work / "up.png"));
    EXPECT_TRUE(fs::exists(work / "res/species/0_1.png"));
    EXPECT_TRUE(fs::exists(work / "res/species/1_1.png"));
    EXPECT_TRUE(fs::exists(work / "res/shell/shell_0.png"));
    EXPECT_TRUE(fs::exists(work / "res/shell/screen_3_bg.png"));
    auto eggs = nubra::engine::png_load((work / "res/object/eggs.png").string());
    ASSERT_TRUE(eggs);
    // The sound row's egg type 2 sets the width: 3 kinds x 2 frames x 32 = 192 pixels. The huge
    // egg type must not widen the sheet.
    EXPECT_EQ(eggs->w, 3 * 2 * 32);  // kinds 0..2
    fs::remove_all(work);
}

// An unknown option must give both a status other than 0 and a usage text on stderr.
TEST(AssetToolInput, BadArgumentsPrintUsage) {
    fs::path work = scratch("usage");
    ToolRun r = run_tool("--frobnicate", work);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
    fs::remove_all(work);
}

#endif  // NUBRA_ASSETGEN
