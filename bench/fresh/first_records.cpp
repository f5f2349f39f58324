// The first load and the first save of a run, each timed in the process that makes
// them: a fresh process started as the game starts (the device memory read and
// written again), then the save slot opened and decoded, then the record encoded and
// sealed; each once more, as a warm repeat. Run by bench/records_bench.cpp.
//
//   nubra_bench_fresh USER_DIR DATA_DIR
//
// prints one line: load_first_ns load_warm_ns save_first_ns save_warm_ns
//   load_first_faults save_first_faults (minor page faults of each first)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/console.hpp"
#include "core/serial.hpp"
#include "core/vault.hpp"
#include "game/global.hpp"

namespace {

long minor_faults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

struct Timed {
    long long ns;
    long faults;
};

template <class F>
Timed timed(F f) {
    const long faults = minor_faults();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count(), minor_faults() - faults};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nubra;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s USER_DIR DATA_DIR\n", argv[0]);
        return 2;
    }
    console().set_echo(false);
    Global g(GlobalConfig{argv[1], argv[2]});
    if (!g.launch_game()) return 1;
    if (!g.save_core()) return 1;  // as the boot does
    // The slot opened, decoded and taken in place of the record in memory.
    bool ok = true;
    auto load = [&] { ok = g.load_team() && ok; };
    size_t bytes = 0;
    auto save = [&] { bytes = vault_seal(encode_record_line(g.Nubra), g.config().passphrase).size(); };
    const Timed load_first = timed(load), load_warm = timed(load);
    const Timed save_first = timed(save), save_warm = timed(save);
    if (!ok || bytes == 0) return 1;
    std::printf("%lld %lld %lld %lld %ld %ld\n", load_first.ns, load_warm.ns, save_first.ns, save_warm.ns,
                load_first.faults, save_first.faults);
    return 0;
}
