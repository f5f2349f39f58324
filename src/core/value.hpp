// Records are plain trees of typed values: nothing, flag, whole number, real number,
// text, list and dictionary. Dictionary keys are whole numbers or texts and the two
// never mix (party slot 1 is not "1"); keys keep the order they were inserted in.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/saturate.hpp"

namespace nubra {

class Value;

// A dictionary key: a whole number or a text, never equal to each other.
class Key {
public:
    Key(int v) : v_(static_cast<int64_t>(v)) {}
    Key(int64_t v) : v_(v) {}
    Key(const char* s) : v_(std::string(s)) {}
    Key(std::string s) : v_(std::move(s)) {}
    Key(std::string_view s) : v_(std::string(s)) {}

    bool is_int() const { return std::holds_alternative<int64_t>(v_); }
    bool is_text() const { return !is_int(); }
    int64_t as_int() const { return std::get<int64_t>(v_); }
    const std::string& as_text() const { return std::get<std::string>(v_); }
    std::string to_string() const;  // for messages: 1 or "Core" without quotes

    friend bool operator==(const Key& a, const Key& b) { return a.v_ == b.v_; }

private:
    std::variant<int64_t, std::string> v_;
};

using List = std::vector<Value>;

// Ordered dictionary: lookups are linear, records hold tens of keys per level.
class Dict {
public:
    using Entry = std::pair<Key, Value>;
    Dict() = default;
    Dict(std::initializer_list<Entry> init);
    Dict(const Dict&);
    Dict(Dict&& other) noexcept;
    Dict& operator=(const Dict&);
    Dict& operator=(Dict&& other) noexcept;
    ~Dict();

    Value* find(const Key& k);
    const Value* find(const Key& k) const;
    // As find, trying the entry at `at` first and leaving `at` on the entry found:
    // for a reader that comes back to the same keys again and again.
    const Value* find_near(const Key& k, size_t& at) const;
    // A count, kept per thread, that grows whenever an entry of some dictionary may
    // have left its place or its address: an entry erased, a dictionary assigned,
    // moved from or gone, its entries moved to a larger block, or handed out for
    // writing with their keys. While it stands still, every entry found stays where
    // it was found, under the same key (core/trail.hpp).
    static uint64_t entry_moves() { return entry_moves_; }
    bool contains(const Key& k) const { return find(k) != nullptr; }
    Value& operator[](const Key& k);  // inserts nothing-valued key at the end when missing
    void set(const Key& k, Value v);
    // Adds a key the caller knows to be new, without searching (bulk readers that
    // check for repeated keys themselves).
    Value& append_new(Key k);
    void append_new(Key k, Value v);
    // Takes `items` as the whole dictionary (a bulk reader that checked its keys).
    void adopt(std::vector<Entry>&& items);
    void reserve(size_t n);
    bool erase(const Key& k);
    // Defined below Value: the entries need it complete.
    size_t size() const;
    bool empty() const;
    // Entries for writing, keys included: counted as a move (entry_moves).
    std::vector<Entry>::iterator begin();
    std::vector<Entry>::iterator end();
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    friend bool operator==(const Dict& a, const Dict& b);

private:
    static void entries_moved() { ++entry_moves_; }
    void before_adding();
    static inline thread_local uint64_t entry_moves_ = 0;
    std::vector<Entry> items_;
};

class Value {
public:
    enum class Kind { Nil, Flag, Int, Real, Text, List, Dict };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<int64_t>(i)) {}
    Value(unsigned i) : v_(static_cast<int64_t>(i)) {}
    Value(long i) : v_(static_cast<int64_t>(i)) {}
    Value(long long i) : v_(static_cast<int64_t>(i)) {}
    Value(unsigned long i) : v_(static_cast<int64_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(List l) : v_(std::move(l)) {}
    Value(Dict d) : v_(std::move(d)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool is_nil() const { return kind() == Kind::Nil; }
    bool is_flag() const { return kind() == Kind::Flag; }
    bool is_int() const { return kind() == Kind::Int; }
    bool is_real() const { return kind() == Kind::Real; }
    bool is_number() const { return is_int() || is_real(); }
    bool is_text() const { return kind() == Kind::Text; }
    bool is_list() const { return kind() == Kind::List; }
    bool is_dict() const { return kind() == Kind::Dict; }

    // Typed reads. A read of the wrong kind gives the kind's zero (and, for
    // numbers, converts between whole and real), never a crash.
    bool b() const {
        const bool* p = std::get_if<bool>(&v_);
        return p && *p;
    }
    int64_t i() const {  // real numbers are truncated toward zero
        if (const int64_t* p = std::get_if<int64_t>(&v_)) return *p;
        return i_of_other();
    }
    double r() const;              // whole numbers widen
    const std::string& s() const;  // "" unless text
    const List& list() const;      // empty unless list
    const Dict& dict() const;      // empty unless dict

    // Mutable access; turns a value of another kind into an empty list/dict.
    List& list_mut();
    Dict& dict_mut();

    // Dictionary access: const lookup gives a shared nothing value when missing;
    // mutable lookup inserts the key.
    const Value& operator[](const Key& k) const;
    Value& operator[](const Key& k);
    const Value& operator[](const char* k) const { return (*this)[Key(k)]; }
    Value& operator[](const char* k) { return (*this)[Key(k)]; }
    const Value& operator[](int k) const { return (*this)[Key(k)]; }
    Value& operator[](int k) { return (*this)[Key(k)]; }
    const Value* find(const Key& k) const;
    Value* find(const Key& k);
    bool has(const Key& k) const { return find(k) != nullptr; }

    // List access by position; out of range gives nothing (const) .
    const Value& at(size_t i) const;
    Value& at_mut(size_t i);  // grows the list with nothing values if needed
    size_t size() const;      // list length or dictionary size, else 0

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

    static const Value& nil();

private:
    int64_t i_of_other() const;
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Dict> v_;
};

inline size_t Dict::size() const { return items_.size(); }
inline bool Dict::empty() const { return items_.empty(); }
inline Dict::~Dict() {
    if (!items_.empty()) entries_moved();
}
inline std::vector<Dict::Entry>::iterator Dict::begin() {
    entries_moved();
    return items_.begin();
}
inline std::vector<Dict::Entry>::iterator Dict::end() {
    entries_moved();
    return items_.end();
}
inline std::vector<Dict::Entry>::const_iterator Dict::begin() const { return items_.begin(); }
inline std::vector<Dict::Entry>::const_iterator Dict::end() const { return items_.end(); }

// A path into a record, used for messages and for the scripted runner.
using Path = std::vector<Key>;

// Walks `path` from `root`; nullptr when a step is missing.
const Value* lookup(const Value& root, const Path& path);
Value* lookup(Value& root, const Path& path);
// Creates every missing step (as dictionaries) and returns the target slot.
Value& make_path(Value& root, const Path& path);

// A table cell or record value holding a comma-separated id list, a single
// number, or "-"/"" (empty): the ids as whole numbers.
std::vector<int64_t> id_list(const Value& cell);

// A read through a default record of a key that neither the record nor its default
// holds is a key named wrongly in the code, never a default: it is reported. The
// standard reporter writes one error line per path; the test build fails the test.
// `where` is the record's name and the path, dotted ("Nubra.Core.Rank").
using MissingKeyReporter = std::function<void(const std::string& where)>;
// Installs `r` (empty: the standard reporter) and returns the one it replaces.
MissingKeyReporter set_missing_key_reporter(MissingKeyReporter r);
void report_missing_key(std::string_view record, const Path& path);

// Reads through a record while falling back to a default record for keys the
// record lacks (an old or edited file). Writes always go to the record itself.
class Ref {
public:
    Ref(Value* root, const Value* fallback_root, const char* name = "record")
        : root_(root), fb_root_(fallback_root), name_(name) {}
    Ref operator[](const Key& k) const;
    Ref operator[](const char* k) const { return (*this)[Key(k)]; }
    Ref operator[](int k) const { return (*this)[Key(k)]; }

    // The value read: the record's own, else the default's, else nothing (and a
    // report: the key is in neither).
    const Value& get() const;
    // The same without a report: nullptr when neither holds the key (a path that
    // comes from outside, such as a script's).
    const Value* find() const;
    bool exists() const;  // in the record itself
    bool b() const { return get().b(); }
    int64_t i() const { return get().i(); }
    double r() const { return get().r(); }
    const std::string& s() const { return get().s(); }
    const List& list() const { return get().list(); }
    bool is_number() const { return get().is_number(); }
    bool is_int() const { return get().is_int(); }
    bool is_text() const { return get().is_text(); }
    bool is_dict() const { return get().is_dict(); }
    // A Ref stands for the value it reads wherever a value is read.
    operator const Value&() const { return get(); }

    // The record's own slot, created (with every missing step) when absent. A slot
    // that neither the record nor its default holds is reported as a read is: the
    // write still goes to the record.
    Value& mut() const;
    void set(Value v) const { mut() = std::move(v); }
    // A read, then the write (reported once, by the read); a whole sum is held at
    // the ends of the whole numbers.
    void add(int64_t d) const { slot() = Value(sat_add(i(), d)); }
    void addr(double d) const { slot() = Value(r() + d); }
    const Path& path() const { return path_; }

private:
    Value& slot() const;  // mut() without the report
    Value* root_;
    const Value* fb_root_;
    const char* name_;
    Path path_;
};

}  // namespace nubra
