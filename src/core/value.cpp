/*
 * Builds and reads trees of typed values and walks paths through them. Const reads of a wrong kind
 * or a missing key end at shared empty objects or the shared nothing value, while mutable access
 * converts or grows the tree in place. Dict code raises the per-thread move count whenever entries
 * may change place, which is what lets Trail reuse a pointer. Ref looks a path up in the record,
 * then in the default, and a path found in neither goes to the reporter, whose state sits behind
 * one mutex.
 */
#include "core/value.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <tuple>

#include "core/console.hpp"

namespace nubra {

std::string Key::to_string() const { return is_int() ? std::to_string(as_int()) : as_text(); }

// Entries go through set, so a repeated key keeps its first place and takes the last value: a=1,
// b=2, a=3 becomes a=3, b=2.
Dict::Dict(std::initializer_list<Entry> init) {
    items_.reserve(init.size());
    for (const auto& e : init) set(e.first, e.second);
}

Value* Dict::find(const Key& k) {
    for (auto& e : items_)
        if (e.first == k) return &e.second;
    return nullptr;
}

const Value* Dict::find(const Key& k) const {
    for (const auto& e : items_)
        if (e.first == k) return &e.second;
    return nullptr;
}

// A copy is a new dictionary and displaces no existing entry, so it is not counted; a move empties
// `other` and is.
Dict::Dict(const Dict&) = default;
Dict::Dict(Dict&& other) noexcept : items_(std::move(other.items_)) { entries_moved(); }
Dict& Dict::operator=(const Dict& other) {
    entries_moved();
    items_ = other.items_;
    return *this;
}
Dict& Dict::operator=(Dict&& other) noexcept {
    entries_moved();
    items_ = std::move(other.items_);
    return *this;
}

// `at` is only a hint: its range and key are checked before use, so a stale place costs a full
// search, never a wrong entry. A missing key leaves `at` as it was.
const Value* Dict::find_near(const Key& k, size_t& at) const {
    if (at < items_.size() && items_[at].first == k) return &items_[at].second;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].first == k) {
            at = i;
            return &items_[i].second;
        }
    return nullptr;
}

// Must run before the entry is added, while size and capacity still tell whether the block has to
// grow. An addition that fits leaves the other entries where they are and is not counted.
void Dict::before_adding() {
    if (items_.size() == items_.capacity()) entries_moved();  // to a larger block
}

Value& Dict::operator[](const Key& k) {
    if (Value* v = find(k)) return *v;
    before_adding();
    items_.emplace_back(k, Value());
    return items_.back().second;
}

void Dict::set(const Key& k, Value v) { (*this)[k] = std::move(v); }

void Dict::reserve(size_t n) {
    if (n > items_.capacity()) entries_moved();
    items_.reserve(n);
}

// A key already present would leave two entries, of which find reaches only the first.
Value& Dict::append_new(Key k) {
    before_adding();
    items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(k)), std::forward_as_tuple());
    return items_.back().second;
}

void Dict::append_new(Key k, Value v) {
    before_adding();
    items_.emplace_back(std::move(k), std::move(v));
}

void Dict::adopt(std::vector<Entry>&& items) {
    entries_moved();
    items_ = std::move(items);
}

bool Dict::erase(const Key& k) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->first == k) {
            // The entries after this one shift down a place: their order stays, their addresses do
            // not.
            entries_moved();
            items_.erase(it);
            return true;
        }
    }
    return false;
}

// Order counts: the same entries inserted in another order compare unequal.
bool operator==(const Dict& a, const Dict& b) { return a.items_ == b.items_; }

namespace {
const std::string kEmptyText;
const List kEmptyList;
const Dict kEmptyDict;
}  // namespace

const Value& Value::nil() {
    static const Value n;
    return n;
}

// NaN and the infinities read as 0. The cut at 9.2e18 lies just inside the int64 range (about
// 9.223e18), since casting a real outside it is undefined; so 9.21e18 already reads as INT64_MAX.
// Text reads as 0, even "12".
int64_t Value::i_of_other() const {
    if (auto* p = std::get_if<double>(&v_)) {
        if (!std::isfinite(*p)) return 0;
        if (*p >= 9.2e18) return INT64_MAX;
        if (*p <= -9.2e18) return INT64_MIN;
        return static_cast<int64_t>(*p);
    }
    if (auto* p = std::get_if<bool>(&v_)) return *p ? 1 : 0;
    return 0;
}

// Unlike i(), a flag reads as 0.0 here, even when true.
double Value::r() const {
    if (auto* p = std::get_if<double>(&v_)) return *p;
    if (auto* p = std::get_if<int64_t>(&v_)) return static_cast<double>(*p);
    return 0.0;
}

const std::string& Value::s() const {
    if (auto* p = std::get_if<std::string>(&v_)) return *p;
    return kEmptyText;
}

const List& Value::list() const {
    if (auto* p = std::get_if<List>(&v_)) return *p;
    return kEmptyList;
}

const Dict& Value::dict() const {
    if (auto* p = std::get_if<Dict>(&v_)) return *p;
    return kEmptyDict;
}

List& Value::list_mut() {
    if (!is_list()) v_ = List{};
    return std::get<List>(v_);
}

Dict& Value::dict_mut() {
    if (!is_dict()) v_ = Dict{};
    return std::get<Dict>(v_);
}

const Value* Value::find(const Key& k) const {
    if (auto* d = std::get_if<Dict>(&v_)) return d->find(k);
    return nullptr;
}

Value* Value::find(const Key& k) {
    if (auto* d = std::get_if<Dict>(&v_)) return d->find(k);
    return nullptr;
}

const Value& Value::operator[](const Key& k) const {
    const Value* v = find(k);
    return v ? *v : nil();
}

Value& Value::operator[](const Key& k) { return dict_mut()[k]; }

const Value& Value::at(size_t i) const {
    const List& l = list();
    return i < l.size() ? l[i] : nil();
}

// Growing may move the list's elements, so references to them taken earlier can dangle. On a list
// of 2, at_mut(4) makes it 5 long.
Value& Value::at_mut(size_t i) {
    List& l = list_mut();
    if (i >= l.size()) l.resize(i + 1);
    return l[i];
}

size_t Value::size() const {
    if (auto* l = std::get_if<List>(&v_)) return l->size();
    if (auto* d = std::get_if<Dict>(&v_)) return d->size();
    return 0;
}

// A whole-number key is a position in a list but an ordinary key in a dictionary. An empty path
// gives the root itself.
const Value* lookup(const Value& root, const Path& path) {
    const Value* cur = &root;
    for (const Key& k : path) {
        if (cur->is_list() && k.is_int()) {
            int64_t idx = k.as_int();
            // Without this check at() would hand back the shared nothing value, and the mutable
            // lookup would expose it for writing.
            if (idx < 0 || static_cast<size_t>(idx) >= cur->size()) return nullptr;
            cur = &cur->at(static_cast<size_t>(idx));
            continue;
        }
        cur = cur->find(k);
        if (!cur) return nullptr;
    }
    return cur;
}

Value* lookup(Value& root, const Path& path) {
    return const_cast<Value*>(lookup(static_cast<const Value&>(root), path));
}

Value& make_path(Value& root, const Path& path) {
    Value* cur = &root;
    for (const Key& k : path) {
        if (cur->is_list() && k.is_int() && k.as_int() >= 0) {
            cur = &cur->at_mut(static_cast<size_t>(k.as_int()));
            continue;
        }
        // A step that is neither list nor dictionary becomes a dictionary here and loses its
        // content, even for a whole-number key.
        cur = &(*cur)[k];
    }
    return *cur;
}

// Order and repeats are kept, and unreadable parts are dropped: "3, x,,7" gives 3 and 7.
std::vector<int64_t> id_list(const Value& cell) {
    std::vector<int64_t> out;
    if (cell.is_number()) {
        out.push_back(cell.i());
        return out;
    }
    if (cell.is_list()) {
        for (const Value& v : cell.list())
            if (v.is_number()) out.push_back(v.i());
        return out;
    }
    const std::string_view s = cell.s();
    size_t pos = 0;
    while (pos <= s.size()) {
        size_t comma = s.find(',', pos);
        if (comma == std::string_view::npos) comma = s.size();
        std::string_view part = s.substr(pos, comma - pos);
        pos = comma + 1;
        size_t a = part.find_first_not_of(" \t");
        if (a == std::string_view::npos) continue;
        part = part.substr(a, part.find_last_not_of(" \t") - a + 1);
        // A whole number as strtoll reads one: white space, a sign, digits, and a
        // number past the range held at its end; anything after it refuses the part.
        size_t i = 0;
        while (i < part.size() && (part[i] == ' ' || (part[i] >= '\t' && part[i] <= '\r'))) ++i;
        bool negative = false;
        // from_chars takes no sign for an unsigned number, so it is consumed here; a lone "-" then
        // fails the digit test.
        if (i < part.size() && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
        if (i >= part.size() || part[i] < '0' || part[i] > '9') continue;
        uint64_t magnitude = 0;
        auto r = std::from_chars(part.data() + i, part.data() + part.size(), magnitude);
        // On overflow from_chars still passes over all the digits but leaves magnitude at 0, so
        // the error code below decides the clamp.
        if (r.ptr != part.data() + part.size()) continue;
        const uint64_t most = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
        if (r.ec == std::errc::result_out_of_range || magnitude > most) magnitude = most;
        // Negating while unsigned lets 2^63 become INT64_MIN without signed overflow.
        out.push_back(negative ? int64_t(0 - magnitude) : int64_t(magnitude));
    }
    return out;
}

Ref Ref::operator[](const Key& k) const {
    Ref r = *this;
    r.path_.push_back(k);
    return r;
}

namespace {

struct MissingKeys {
    std::mutex lock;
    MissingKeyReporter reporter;
    std::set<std::string> reported;
};

MissingKeys& missing_keys() {
    static MissingKeys m;
    return m;
}

// One line per path, and no flood: past a few hundred paths the rest go unsaid.
void standard_report(const std::string& where) {
    MissingKeys& m = missing_keys();
    // Runs with the lock held by report_missing_key, which guards the set.
    if (m.reported.size() >= 256 || !m.reported.insert(where).second) return;
    console().err("Record key " + where + " is in neither the record nor its default; read as nothing");
}

}  // namespace

MissingKeyReporter set_missing_key_reporter(MissingKeyReporter r) {
    MissingKeys& m = missing_keys();
    std::lock_guard<std::mutex> hold(m.lock);
    std::swap(m.reporter, r);
    return r;
}

void report_missing_key(std::string_view record, const Path& path) {
    std::string where(record);
    for (const Key& k : path) where += "." + k.to_string();
    MissingKeys& m = missing_keys();
    MissingKeyReporter reporter;
    {
        std::lock_guard<std::mutex> hold(m.lock);
        if (!m.reporter) {
            standard_report(where);
            return;
        }
        // The copy keeps the function alive if another thread installs a new reporter during the
        // call.
        reporter = m.reporter;  // called unlocked: it may read records itself
    }
    reporter(where);
}

// A key the record holds with a nothing value counts as found and hides the default.
const Value* Ref::find() const {
    if (root_)
        if (const Value* v = lookup(*root_, path_)) return v;
    if (fb_root_)
        if (const Value* v = lookup(*fb_root_, path_)) return v;
    return nullptr;
}

const Value& Ref::get() const {
    if (const Value* v = find()) return *v;
    // Without a default record a missing key is normal and stays silent.
    if (fb_root_) report_missing_key(name_, path_);
    return Value::nil();
}

bool Ref::exists() const { return root_ && lookup(*root_, path_) != nullptr; }

Value& Ref::slot() const { return make_path(*root_, path_); }

Value& Ref::mut() const {
    // Checked before slot(), which creates the path and would make every key look present.
    if (fb_root_ && !find()) report_missing_key(name_, path_);
    return slot();
}

}  // namespace nubra
