// A save interrupted at any moment leaves the old record or the new one, never a
// damaged file: a child process writes a slot over and over and is killed at random.
// What a killed write leaves beside it is cleared at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/console.hpp"
#include "game/global.hpp"
#include "records/temp_dir.hpp"

using namespace nubra;

namespace {

Value record_numbered(int64_t n) {
    Value r = Global::default_nubra();
    r["Core"]["Cycles"] = n;
    // Big enough that a write takes a while and can be cut in the middle.
    r["Core"]["Pad"] = std::string(200000 + size_t(n % 7) * 1000, char('a' + n % 26));
    return r;
}

TEST(CrashSafety, AKilledWriterNeverLeavesADamagedSlot) {
    console().set_echo(false);
    test::TempDir dir;
    dir.write("data/data.csv", "Update,Revision\n1,23\n");
    GlobalConfig cfg;
    cfg.user_dir = dir.path();
    cfg.data_dir = dir / "data";
    Global g(cfg);
    const auto slot = dir / "SAVE1.NBR";
    ASSERT_TRUE(g.write_record_file(slot, record_numbered(0)));

    std::mt19937 gen(20261231);
    std::uniform_int_distribution<int> delay_us(200, 30000);
    int64_t highest_seen = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int64_t n = highest_seen + 1;; ++n) g.write_record_file(slot, record_numbered(n));
            _exit(0);
        }
        usleep(useconds_t(delay_us(gen)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        auto back = g.read_record_file(slot);
        ASSERT_TRUE(back.has_value()) << "round " << round << ": the slot does not open";
        int64_t n = (*back)["Core"]["Cycles"].i();
        ASSERT_GE(n, highest_seen) << "round " << round << ": an older record came back";
        EXPECT_EQ(*back, record_numbered(n)) << "round " << round << ": the record is not one that was written";
        highest_seen = n;
    }
    // Whatever the last kill left half-written beside the slot goes at the next start.
    Global(cfg).launch_game();
    EXPECT_FALSE(std::filesystem::exists(dir / "SAVE1.NBR.tmp"));
    EXPECT_TRUE(g.read_record_file(slot).has_value());
}

}  // namespace
