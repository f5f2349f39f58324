#include "game/shop.hpp"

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
void spend(Global& g, double price) {
    Ref m = currency(g)["Money"];
    m.set(plus_real(m.get(), -price));
}

}  // namespace

std::string money_text(double money) {
    if (!std::isfinite(money)) return "0";
    const double whole = std::trunc(money);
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
    if ((by < 0 && amount <= 0) || (by > 0 && amount >= limit)) return std::nullopt;
    int64_t to = amount + by;
    if (to < 0) to = 0;
    if (to > limit) to = limit;
    return to;
}

std::optional<Destination> destination(Global& g, int64_t item) {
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
    const int64_t have = stack_count(stock_stack(g, slot));
    return have >= kStackLimit ? 0 : kStackLimit - have;
}

double cost(Global& g, int64_t item, int64_t amount, double factor) {
    if (!g.table("items").has_row(item)) return 0;
    return g.table("items").cell(item, "Value").r() * static_cast<double>(amount) * factor;
}

double money(Global& g) { return currency(g)["Money"].r(); }

bool affordable(Global& g, double price) { return money(g) >= price; }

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
    const double price = cost(g, item, amount, factor);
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
    const int64_t n = stack_count(st) - (used ? 1 : 0);
    return n < 0 ? 0 : n;
}

double proceeds(Global& g, int64_t item, int64_t amount) {
    if (!g.table("items").has_row(item)) return 0;
    return g.table("items").cell(item, "Cost").r() * static_cast<double>(amount);
}

std::optional<std::string_view> supply(const Value& index) {
    if (!whole(index) || index.i() < 0 || index.i() > 2) return std::nullopt;
    return kSupplies[index.i()];
}

bool refill(Global& g, std::string_view supply, int64_t amount) {
    if (amount < 1 || amount > kRefillLimit) return false;
    const double price = static_cast<double>(amount * kSupplyPrice);
    if (!affordable(g, price)) return false;
    Ref held = currency(g)[Key(supply)];
    held.set(plus(held.get(), amount));
    spend(g, price);
    return true;
}

}  // namespace nubra::shop
