// A seal killed at any moment leaves its creature in exactly one place, the slot
// or its creature file, once the next start has looked at the seal's journal: a
// child process seals creature after creature and is killed at random.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "game/creature_file.hpp"
#include "game/transfer.hpp"
#include "town/store_fixture.hpp"

namespace nubra {
namespace {

namespace fs = std::filesystem;
using namespace test::counters;

constexpr int64_t kFirstToken = 3'000'000'000;

std::string name_of(int64_t n) { return "Rex" + std::to_string(n); }

TEST(SealKill, AKilledSealLeavesEveryCreatureInExactlyOnePlace) {
    StoreGame g;
    g.put(1, kKit, false);
    ASSERT_TRUE(g.global().save_team());
    std::mt19937 gen(20270101);
    std::uniform_int_distribution<int> delay_us(2000, 120000);
    int64_t next = 0;
    int64_t checked = 0;
    int cut_short = 0;  // kills that came in the middle of a seal
    for (int round = 0; round < 20; ++round) {
        // The sealer says when its first seal is done, so a slow machine still
        // has every kill land after some sealing and not before any.
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(done[0]);
            for (int64_t n = next;; ++n) {
                Ref c = g.put(2);
                c["Core"]["Token"].set(Value(kFirstToken + n));
                c["Core"]["Nickname"].set(Value(name_of(n)));
                if (!g.global().save_team() || !transfer::seal_active(g.global())) _exit(3);
                if (n == next && write(done[1], "s", 1) != 1) _exit(4);
            }
        }
        close(done[1]);
        char first = 0;
        ASSERT_EQ(read(done[0], &first, 1), 1) << "round " << round << ": the sealer stopped before its first seal";
        close(done[0]);
        usleep(useconds_t(delay_us(gen)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the sealer stopped by itself";

        // The next start looks at what the kill left.
        cut_short += fs::exists(transfer::journal_path(g.global()));
        Global after(g.config());
        after.launch_game();
        EXPECT_FALSE(fs::exists(transfer::journal_path(after))) << "round " << round;
        auto slot = after.read_record_file(after.SavePath);
        ASSERT_TRUE(slot) << "round " << round;
        const Value& in_slot = (*slot)["Party"][2]["Core"];
        const int64_t slot_n = in_slot["Species"].i() == -1 ? -1 : in_slot["Token"].i() - kFirstToken;
        int64_t last = std::max(slot_n, next - 1);
        for (int64_t n = next; fs::exists(g.file(name_of(n))); ++n) last = std::max(last, n);
        for (int64_t n = next; n <= last; ++n) {
            const bool filed = fs::exists(g.file(name_of(n)));
            if (filed) {
                auto file = read_creature_file(after, name_of(n));
                ASSERT_TRUE(file) << name_of(n) << " does not open";
                EXPECT_EQ(file->record["Core"]["Token"].i(), kFirstToken + n);
            }
            EXPECT_NE(filed, n == slot_n)
                << "round " << round << ": " << name_of(n) << (filed ? " is in its file and the slot" : " is nowhere");
            ++checked;
        }
        // The next round goes on from the slot as the kill left it.
        g.global().Nubra = *slot;
        next = last + 1;
    }
    EXPECT_GE(checked, 20) << "a round sealed nothing";
    EXPECT_GT(cut_short, 0) << "no kill came in the middle of a seal";
}

}  // namespace
}  // namespace nubra
