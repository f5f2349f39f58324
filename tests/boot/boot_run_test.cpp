// The boot end to end: the built game run twice by the scripted runner on one data
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "records/temp_dir.hpp"

namespace {

// The code stays -1 unless the run ended by itself, so a crash can't pass for exit code 0.
struct RunResult {
    int code = -1;
    std::vector<std::string> out;
};

class BootRun : public ::testing::Test {
protected:
    BootRun() {
        // The 12 written here is the one the script expects in Tavik.Core.Update, so the two must
        // change together.
        res.write("res/data/data.csv", "Update,Revision\n12,3\n");
        res.write("res/data/shell.csv", "SheetID\n0\n");
        work.write("boot.txt",
                   "expect-scene scene_intro\n"
                   "expect global.Screen \"intro\"\n"
                   "wait 6100\n"
                   "expect Tavik.Core.Update 12\n"
                   "expect Tavik.Core.Platform \"Linux\"\n"
                   "print Tavik.User.Token\n");
    }

    RunResult play() const { return play_in(data.path()); }
    // NUBRA_EXE has to be a string literal, as it is joined to the literals beside it. The paths
    // stand in single quotes so that the shell keeps blanks in them. Every run writes the same
    // out.txt and err.txt, so they have to be read before the next run starts.
    RunResult play_in(const std::filesystem::path& folder) const {
        std::string cmd = "NUBRA_RES='" + res.path().string() + "' '" NUBRA_EXE "' --headless --platform Linux" +
                          " --script '" + (work / "boot.txt").string() + "' --data-dir '" + folder.string() + "' > '" +
                          (work / "out.txt").string() + "' 2> '" + (work / "err.txt").string() + "'";
        RunResult r;
        int status = std::system(cmd.c_str());
        // std::system returns a wait status and not the exit code. WEXITSTATUS means something
        // only after WIFEXITED, so a run ended by a signal gives -1.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream in(work.read("out.txt"));
        for (std::string line; std::getline(in, line);) r.out.push_back(line);
        return r;
    }

    // The lines that tell of the device record: the token of a new one and the
    // memory lines.
    static std::vector<std::string> memory_lines(const RunResult& r) {
        // regex_match wants the whole line, so the bare token of a new record counts, but the
        // script's own "Tavik.User.Token = ..." line doesn't.
        static const std::regex token("[0-9]{10}");
        std::vector<std::string> v;
        for (const auto& l : r.out)
            if (std::regex_match(l, token) || l.find("memories...") != std::string::npos) v.push_back(l);
        return v;
    }
    // The prefix is 19 characters long, so substr(19) leaves the value alone. Without such a line
    // the result is empty.
    static std::string printed_token(const RunResult& r) {
        for (const auto& l : r.out)
            if (l.rfind("Tavik.User.Token = ", 0) == 0) return l.substr(19);
        return "";
    }

    // The data folder outlives a single play(), which is how a second run in the same test finds
    // the record of the first.
    nubra::test::TempDir res, data, work;
};

TEST_F(BootRun, AFreshFolderThenTheNextRun) {
    RunResult first = play();
    ASSERT_EQ(first.code, 0) << work.read("err.txt");
    // A new device prints its token and then saves twice, once when the record is made and once at
    // the end of the boot.
    std::vector<std::string> lines = memory_lines(first);
    ASSERT_EQ(lines.size(), 3u) << work.read("out.txt");
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("[0-9]{10}"))) << lines[0];
    EXPECT_EQ(lines[1], "Keeping memories...");
    EXPECT_EQ(lines[2], "Keeping memories...");
    EXPECT_EQ(printed_token(first), lines[0]);
    EXPECT_TRUE(std::filesystem::exists(data / "MEMENTO.NBR"));
    const std::string sealed_first = data.read("MEMENTO.NBR");

    RunResult second = play();
    ASSERT_EQ(second.code, 0) << work.read("err.txt");
    // A stored record brings no token line and only the one save at the end.
    EXPECT_EQ(memory_lines(second), (std::vector<std::string>{"Remembering memories...", "Keeping memories..."}));
    EXPECT_EQ(printed_token(second), lines[0]) << "the device keeps its token";
    // The run that read the memory seals under the salt it already holds the key
    // of (magic and format, then 16 bytes of salt, then the nonce of each write).
    const std::string sealed_again = data.read("MEMENTO.NBR");
    // The fields checked below take 5 + 16 + 24 = 45 bytes, so a longer file has all of them and
    // something sealed after them.
    ASSERT_GT(sealed_again.size(), 45u);
    EXPECT_EQ(sealed_again.substr(5, 16), sealed_first.substr(5, 16)) << "one key derivation a run";
    EXPECT_NE(sealed_again.substr(21, 24), sealed_first.substr(21, 24)) << "written again, with a nonce of its own";

    nubra::test::TempDir other;
    RunResult elsewhere = play_in(other.path());
    ASSERT_EQ(elsewhere.code, 0) << work.read("err.txt");
    EXPECT_NE(printed_token(elsewhere), lines[0]) << "another new device draws a token of its own";
}

// Without --data-dir a run plays in a folder of its own and leaves nothing behind.
TEST_F(BootRun, ARunWithoutAFolderLeavesNone) {
    // TMPDIR points the run at an empty folder, so a temporary folder it makes there and leaves
    // behind would show up in the last check.
    nubra::test::TempDir tmp;
    std::string cmd = "TMPDIR='" + tmp.path().string() + "' NUBRA_RES='" + res.path().string() +
                      "' '" NUBRA_EXE "' --headless --platform Linux --script '" + (work / "boot.txt").string() +
                      "' > '" + (work / "out.txt").string() + "' 2> '" + (work / "err.txt").string() + "'";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << work.read("err.txt");
    // Without this check, a run that never saved would pass the empty folder test as well.
    EXPECT_NE(work.read("out.txt").find("Keeping memories..."), std::string::npos) << "the run wrote its memory";
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

}  // namespace
