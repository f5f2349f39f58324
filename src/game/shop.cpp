/*
 * Works out and carries out the shop's trades on the game's global data, for screens that pick the
 * item and the amount. A purchase goes from destination, which finds a stock slot, through
 * ready_buy, which leaves the slot and whether it holds a stack in g.selected(), to buy, which
 * checks the slot again before writing. Buying prices run through price_of, selling prices through
 * a plain multiplication. Amounts are whole numbers, while money and prices may be whole or real.
 */
#include "game/shop.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"

namespace nubra::shop {

using namespace ops;

namespace {

constexpr int64_t kStockSlots = 50;

Ref currency(Global& g) { return g.N()["Core"]["Currency"]; }

const Value& stock_stack(Global& g, int64_t slot) { return g.N()["Inventory"][Key(slot)].get(); }

bool known_item(Global& g, int64_t item, const char* who) {
    if (g.table("items").has_row(item)) return true;
    console().err(std::string(who) + ": item " + std::to_string(item) + " is not in the items table");
    return false;
}

// Takes `price` off the money, keeping a whole amount whole.
void spend(Global& g, const Value& price) {
    Ref m = currency(g)["Money"];
    m.set(add_amount(m.get(), negated(price), "The shop: money"));
}

// A price worked out exactly: whole by whole by saturated whole arithmetic, a
// real only where a fraction comes in, and back to whole when the product is (a
// whole price past the whole numbers stops at their end).
Value price_of(const Value& each, int64_t amount, double factor, bool* held) {
    // With each = 15 and factor 2 the work stays in whole numbers. With factor 0.5, 3 units come
    // to 22.5 and stay real, while 4 come to 30 and turn back into a whole. A real unit price
    // takes the second path whatever the factor.
    if (std::optional<int64_t> f = exact_whole(factor); f && !each.is_real())
        return Value(sat_mul(sat_mul(each.i(), amount, held), *f, held));
    const Value real = times(Value(each.r() * factor), amount, held);
    if (std::optional<int64_t> w = exact_whole(real.r())) return Value(*w);
    // Reached when a whole unit price gives a product without a fraction that doesn't fit a whole
    // number. The flag matters more than the capped value: buy refuses the purchase when it is
    // set.
    if (!each.is_real() && real.r() == std::trunc(real.r())) {
        if (held) *held = true;
        return Value(real.r() > 0 ? INT64_MAX : INT64_MIN);
    }
    return real;
}

}  // namespace

std::string money_text(double money) {
    if (!std::isfinite(money)) return "0";
    const double whole = std::trunc(money);
    // The bound lies below the largest int64_t, about 9.22e18, so the cast is defined.
    if (whole == money && std::fabs(money) < 9.0e18) return std::to_string(static_cast<int64_t>(money));
    char buf[400];  // room for the largest double written out in full
    std::snprintf(buf, sizeof buf, "%.2f", money);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

std::string money_text(const Value& money) {
    if (money.is_int()) return std::to_string(money.i());
    return money_text(money.r());
}

std::vector<int64_t> goods(Global& g) {
    const Table& colonies = g.table("colonies");
    const int64_t home = g.N()["Core"]["Home"].i();
    if (!colonies.has_row(home)) {
        console().err("The shop: home village " + std::to_string(home) + " is not in the colonies table; no goods");
        return {};
    }
    std::vector<int64_t> out;
    for (int64_t item : id_list(colonies.cell(home, "ItemShop")))
        if (known_item(g, item, "The shop's goods")) out.push_back(item);
    return out;
}

std::optional<int64_t> step_amount(int64_t amount, int64_t limit, int64_t by) {
    if (limit < 0) limit = 0;
    // Going from 8 by 5 with limit 10 stops at 10, and another step up from there gives nullopt,
    // so a caller can tell a shortened step from no step.
    if ((by < 0 && amount <= 0) || (by > 0 && amount >= limit)) return std::nullopt;
    int64_t to = amount + by;
    if (to < 0) to = 0;
    if (to > limit) to = limit;
    return to;
}

std::optional<Destination> destination(Global& g, int64_t item) {
    // A stack of the item wins over an earlier empty slot: with the item in slot 7 and slot 2
    // empty the answer is {7, true}. A single pass taking either would start a second stack in
    // slot 2.
    for (int64_t s = 1; s <= kStockSlots; ++s)
        if (stack_item(stock_stack(g, s)) == item) return Destination{s, true};
    for (int64_t s = 1; s <= kStockSlots; ++s)
        if (stack_item(stock_stack(g, s)) == -1) return Destination{s, false};
    return std::nullopt;
}

bool ready_buy(Global& g, int64_t item) {
    const std::optional<Destination> to = destination(g, item);
    if (!to) return false;
    g.selected()[0].set(Value(to->slot));
    g.selected()[2].set(Value(to->exists ? kItemExists : kItemOk));
    return true;
}

int64_t buy_limit(Global& g, int64_t slot, bool exists) {
    if (!exists) return kStackLimit;
    // A forged count below nothing leaves room for a whole purchase, no more.
    const int64_t have = std::max<int64_t>(stack_count(stock_stack(g, slot)), 0);
    return have >= kStackLimit ? 0 : kStackLimit - have;
}

// Unlike buy, this drops the flag for a price past the whole numbers and returns the capped value.
Value cost(Global& g, int64_t item, int64_t amount, double factor) {
    if (!g.table("items").has_row(item)) return Value(0);
    bool held = false;
    return price_of(g.table("items").cell(item, "Value"), amount, factor, &held);
}

double money(Global& g) { return currency(g)["Money"].r(); }

bool affordable(Global& g, const Value& price) { return covers(currency(g)["Money"].get(), price); }

// Each refusal comes before the first write, so false means that neither stock nor money was
// changed here. Keep new checks above the call that adds the items.
bool buy(Global& g, int64_t slot, int64_t item, int64_t amount, bool exists, double factor) {
    if (amount < 1 || amount > buy_limit(g, slot, exists) || !known_item(g, item, "The buy screen")) return false;
    if (slot < 1 || slot > kStockSlots) {
        console().err("The buy screen: the stock has no slot " + std::to_string(slot) + "; nothing bought");
        return false;
    }
    // The slot must be as the goods list found it: another item there would be lost.
    const int64_t held = stack_item(stock_stack(g, slot));
    if (held != (exists ? item : -1)) {
        console().err("The buy screen: slot " + std::to_string(slot) + " of the stock holds item " +
                      std::to_string(held) + "; nothing bought");
        return false;
    }
    bool past = false;
    const Value price = price_of(g.table("items").cell(item, "Value"), amount, factor, &past);
    // Written as a negation so that a price that is not a number, for which >= is false, is
    // refused as well.
    if (past || !(price.r() >= 0)) {
        console().err("The buy screen: " + std::to_string(amount) + " units of item " + std::to_string(item) +
                      " cost " + serialize(price) + (past ? ", past what money can hold" : ", no price") +
                      "; nothing bought");
        return false;
    }
    if (!affordable(g, price)) return false;
    if (exists)
        items::append_item(g, slot, amount, "Inventory");
    else
        items::add_item(g, slot, item, amount, "Inventory");
    spend(g, price);
    return true;
}

int64_t sell_limit(Global& g, int64_t slot, bool used) {
    const Value& st = stock_stack(g, slot);
    if (stack_item(st) == -1) return 0;
    // One unit is held back when used is set, so a stack of 5 lets 4 be sold and a stack of 1
    // none.
    const int64_t n = sat_sub(stack_count(st), used ? 1 : 0);
    return n < 0 ? 0 : n;
}

Value proceeds(Global& g, int64_t item, int64_t amount) {
    if (!g.table("items").has_row(item)) return Value(0);
    // The column names are easy to mix up: selling pays by "Cost", while cost and buy charge by
    // "Value".
    return times(g.table("items").cell(item, "Cost"), amount);
}

std::optional<std::string_view> supply(const Value& index) {
    // The whole-number test must come first, since i() is read right after it; the range then
    // keeps the index within 0 to 2 for kSupplies.
    if (!whole(index) || index.i() < 0 || index.i() > 2) return std::nullopt;
    return kSupplies[index.i()];
}

bool refill(Global& g, std::string_view supply, int64_t amount) {
    if (amount < 1 || amount > kRefillLimit) return false;
    // The limit above bounds this product. The supply's name is also its key beside "Money" in the
    // currency data, and the price is checked before either amount is written.
    const Value price(amount * kSupplyPrice);
    if (!affordable(g, price)) return false;
    Ref held = currency(g)[Key(supply)];
    held.set(add_amount(held.get(), Value(amount), "The refill: " + std::string(supply)));
    spend(g, price);
    return true;
}

}  // namespace nubra::shop
