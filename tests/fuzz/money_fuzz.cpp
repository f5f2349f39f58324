// Plays the shop, the special store and the payments on a forged record: money,
// stacks and supplies at the ends of their numbers, prices forged in the items,
// ranks and species tables, every sale, purchase, refill, payment, stack join and
// price shown. Whatever the numbers, no operation may overflow or convert a real it
// cannot hold (the sanitizers stop the run), and money that was a finite number
// stays one.
//
// An input is a record in its text form (what the game's own code writes; the seeds
// are written by tests/records/money_seeds_test.cpp), a NUL byte, then the
// operations, drawn from the bytes after it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"
#include "game/rewards.hpp"
#include "game/shop.hpp"
#include "game/store.hpp"

namespace {

using namespace nubra;

void check(bool ok) {
    if (!ok) std::abort();
}

// The game's own tables; nothing is written (no save is made).
Global& game() {
    static Global* g = [] {
        console().set_echo(false);
        GlobalConfig c;
        c.user_dir = "/nonexistent/nubra-fuzz";
        c.data_dir = NUBRA_FUZZ_DATA_DIR;
        auto* made = new Global(c);
        made->tables().load_all();
        return made;
    }();
    return *g;
}

// A cell of a loaded table, forged for one input and put back after it. The game
// only reads its tables; the harness writes the cell it forges in place.
class ForgedCells {
public:
    void forge(const Table& t, int64_t row, const char* column, Value v) {
        if (!t.has_row(row) || !t.has_column(column)) return;
        Value& cell = const_cast<Value&>(t.row(row))[column];
        kept_.push_back({&cell, cell});
        cell = std::move(v);
    }
    ~ForgedCells() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) *it->first = it->second;
    }

private:
    std::vector<std::pair<Value*, Value>> kept_;
};

// A whole number, mostly at or next to an end of the whole numbers.
int64_t edge(FuzzedDataProvider& in) {
    static const int64_t kEdges[] = {0, 1, -1, 2, 99, 100, INT64_MAX, INT64_MAX - 1, INT64_MIN, INT64_MIN + 1};
    if (in.ConsumeBool()) return in.PickValueInArray(kEdges);
    return in.ConsumeIntegral<int64_t>();
}

// An amount: a whole number, or a real at an end of the reals, past the whole
// numbers, with a half, or none at all.
Value amount(FuzzedDataProvider& in) {
    static const double kReals[] = {
        0.5,      -0.5,      1.5, 9.2e18,  9223372036854775808.0, -9.3e18, 1e308, DBL_MAX, -DBL_MAX,
        HUGE_VAL, -HUGE_VAL, NAN, DBL_MIN, 4503599627370497.5};
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: return Value(edge(in));
        case 1: return Value(in.PickValueInArray(kReals));
        default: return Value(in.ConsumeFloatingPoint<double>());
    }
}

int64_t item_id(FuzzedDataProvider& in) {
    return in.ConsumeIntegralInRange<int64_t>(-1, int64_t(game().table("items").size()));
}

// Money that was a finite number stays one.
void money_stays_a_number(const Value& before) {
    const Value& now = game().N()["Core"]["Currency"]["Money"].get();
    check(now.is_number() || !before.is_number());
    if (before.is_number() && std::isfinite(before.r())) check(std::isfinite(now.r()));
}

void play(FuzzedDataProvider& in) {
    Global& g = game();
    ForgedCells forged;
    const char* const modes[] = {"Inventory", "Pouch"};
    for (int op = 0; op < 48 && in.remaining_bytes() > 0; ++op) {
        const Value money = g.N()["Core"]["Currency"]["Money"].get();
        const int64_t slot = in.ConsumeIntegralInRange<int64_t>(0, 51);
        const char* mode = in.PickValueInArray(modes);
        const int kind = in.ConsumeIntegralInRange(0, 13);
        switch (kind) {
            case 0: forged.forge(g.table("items"), item_id(in), in.ConsumeBool() ? "Value" : "Cost", amount(in)); break;
            case 1: {
                const char* columns[] = {"Cash", "EXP"};
                forged.forge(g.table("ranks"), in.ConsumeIntegralInRange(0, 3), in.PickValueInArray(columns),
                             amount(in));
                break;
            }
            case 2: {
                const char* columns[] = {"Value", "Rank"};
                forged.forge(g.table("species"), in.ConsumeIntegralInRange(0, 5), in.PickValueInArray(columns),
                             amount(in));
                break;
            }
            case 3: {
                const char* kinds[] = {"Money", "Food", "Drug", "Gauze"};
                g.N()["Core"]["Currency"][in.PickValueInArray(kinds)].set(amount(in));
                break;
            }
            case 4:
                if (slot >= 1 && slot <= 50)
                    g.N()[mode][Key(slot)].set(List{item_id(in), edge(in), edge(in), edge(in), -1});
                break;
            case 5: {
                const double factors[] = {1.0, 1.5, 0.5, 1e300, -1.0};
                const double factor =
                    in.ConsumeBool() ? in.PickValueInArray(factors) : in.ConsumeFloatingPoint<double>();
                shop::buy(g, slot, item_id(in), edge(in), in.ConsumeBool(), factor);
                (void)shop::money_text(shop::cost(g, item_id(in), edge(in), factor));
                break;
            }
            case 6:
                items::sell_item(g, slot, edge(in));
                (void)shop::money_text(shop::proceeds(g, item_id(in), edge(in)));
                break;
            case 7: shop::refill(g, shop::kSupplies[in.ConsumeIntegralInRange(0, 2)], edge(in)); break;
            case 8: {
                const int64_t item = item_id(in);
                const Value prices[] = {amount(in), Value(store::item_price(g, item)),
                                        Value(store::depot_price(g, item)),
                                        Value(store::adoption_price(g, in.ConsumeIntegralInRange(0, 5)))};
                store::pay(g, prices[in.ConsumeIntegralInRange(0, 3)]);
                break;
            }
            case 9: rewards::pay_quest(g, in.ConsumeIntegralInRange<int64_t>(-1, 4)); break;
            case 10: items::add_item(g, slot, item_id(in), edge(in), mode); break;
            case 11: items::append_item(g, slot, edge(in), mode); break;
            case 12:
                if (in.ConsumeBool())
                    items::use_item(g, slot, mode);
                else
                    items::discard_item(g, slot, edge(in), mode);
                break;
            default: items::move_stack(g, slot, mode, mode == std::string_view("Pouch") ? "Inventory" : "Pouch");
        }
        if (kind > 4) money_stays_a_number(money);  // the first five forge, the others play
        (void)shop::money_text(g.N()["Core"]["Currency"]["Money"].get());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t cut = std::min(bytes.find('\0'), bytes.size());
    Global& g = game();
    console().clear();
    rng().seed(1);
    auto record = deserialize(bytes.substr(0, cut));
    // What the record lacks reads from the default record behind it, as in a loaded slot.
    g.Nubra = record && record->is_dict() ? std::move(*record) : Value(Dict{});
    FuzzedDataProvider in(data + std::min(cut + 1, size), size - std::min(cut + 1, size));
    play(in);
    return 0;
}
