#include "core/serial.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

namespace nubra {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t utf8_len(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    auto cont = [&](size_t k) { return k < s.size() && (at(k) & 0xC0) == 0x80; };
    unsigned char c = at(i);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2)) return 0;
        unsigned char c1 = at(i + 1);
        if (c == 0xE0 && c1 < 0xA0) return 0;  // overlong
        if (c == 0xED && c1 > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        unsigned char c1 = at(i + 1);
        if (c == 0xF0 && c1 < 0x90) return 0;  // overlong
        if (c == 0xF4 && c1 > 0x8F) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

constexpr char kHex[] = "0123456789abcdef";

// Bytes that every text loop copies as they stand: printable ASCII but the quote
// and the backslash.
struct PlainBytes {
    bool plain[256] = {};
    constexpr PlainBytes() {
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    }
    bool operator()(char c) const { return plain[static_cast<unsigned char>(c)]; }
};
constexpr PlainBytes kPlain;

// The text form, or with `Json` that text form as it stands inside a JSON string
// (each of its quotes and backslashes escaped once more): a record line is written
// in one pass, without the text form in between.
template <bool Json>
void write_text(std::string& out, std::string_view s) {
    constexpr std::string_view kQuote = Json ? "\\\"" : "\"";
    constexpr std::string_view kSlash = Json ? "\\\\" : "\\";  // the text form's escape mark
    out += kQuote;
    size_t i = 0;
    while (i < s.size()) {
        size_t run = i;
        while (i < s.size()) {  // plain characters go out in one piece
            while (i < s.size() && kPlain(s[i])) ++i;
            if (i >= s.size() || static_cast<unsigned char>(s[i]) < 0x80) break;
            size_t n = utf8_len(s, i);
            if (n == 0) break;
            i += n;
        }
        out.append(s.data() + run, i - run);
        if (i >= s.size()) break;
        unsigned char c = static_cast<unsigned char>(s[i++]);
        out += kSlash;
        switch (c) {
            case '"': out += kQuote; break;  // the escaped character itself, as it stands
            case '\\': out += kSlash; break;
            case '\n': out += 'n'; break;
            case '\r': out += 'r'; break;
            case '\t': out += 't'; break;
            default:  // other control characters, and bytes that are not UTF-8
                c < 0x20 ? out.append("u00", 3) : out.append("x", 1);
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
    out += kQuote;
}

void write_int(std::string& out, int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void write_real(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "nan";
        return;
    }
    if (std::isinf(d)) {
        out += d < 0 ? "-inf" : "inf";
        return;
    }
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, d);  // shortest exact form
    std::string_view t(buf, static_cast<size_t>(r.ptr - buf));
    out += t;
    if (t.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <bool Json>
void write_key(std::string& out, const Key& k) {
    if (k.is_int())
        write_int(out, k.as_int());
    else
        write_text<Json>(out, k.as_text());
}

template <bool Json>
void write_value(std::string& out, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Nil: out.append("nil", 3); return;
        case Value::Kind::Flag: v.b() ? out.append("true", 4) : out.append("false", 5); return;
        case Value::Kind::Int: write_int(out, v.i()); return;
        case Value::Kind::Real: write_real(out, v.r()); return;
        case Value::Kind::Text: write_text<Json>(out, v.s()); return;
        case Value::Kind::List: {
            out += '[';
            bool first = true;
            for (const Value& item : v.list()) {
                if (!first) out.append(", ", 2);
                first = false;
                write_value<Json>(out, item);
            }
            out += ']';
            return;
        }
        case Value::Kind::Dict: {
            out += '{';
            bool first = true;
            for (const auto& [k, item] : v.dict()) {
                if (!first) out.append(", ", 2);
                first = false;
                write_key<Json>(out, k);
                out.append(": ", 2);
                write_value<Json>(out, item);
            }
            out += '}';
            return;
        }
    }
}

// Reads the text form; with `Json`, straight from a record line (the text form
// inside a JSON string), for the escapes our own writer makes: an escaped quote
// or backslash. Anything else there (another JSON escape, a fault) fails, and the
// caller reads the line the long way, which also names the fault.
template <bool Json>
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<Value> read_all() {
        if constexpr (Json) {
            while (pos_ < s_.size() && json_space(s_[pos_])) ++pos_;
            if (pos_ >= s_.size() || s_[pos_] != '"') return std::nullopt;
            ++pos_;
        }
        Value v;
        if (!value(v, 0)) return std::nullopt;
        skip_ws();
        if constexpr (Json) {
            if (pos_ >= s_.size() || s_[pos_] != '"') return std::nullopt;
            ++pos_;
            while (pos_ < s_.size() && json_space(s_[pos_])) ++pos_;
        }
        if (pos_ != s_.size()) return fail("unexpected text after the value");
        return v;
    }
    const std::string& error() const { return err_; }

private:
    std::nullopt_t fail(std::string_view what) {
        if (err_.empty()) err_ = "offset " + std::to_string(pos_) + ": " + std::string(what);
        return std::nullopt;
    }
    bool failed(std::string_view what) {
        fail(what);
        return false;
    }

    static bool json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // Inside a JSON string only the space stands as it is.
    void skip_ws() {
        if constexpr (Json) {
            while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
        } else {
            while (pos_ < s_.size() && json_space(s_[pos_])) ++pos_;
        }
    }
    // The text form's quote: `"`, or `\"` inside the JSON string.
    static constexpr size_t kQuote = Json ? 2 : 1;
    bool quote_at(size_t at) const {
        if constexpr (Json)
            return s_.size() - at >= 2 && s_[at] == '\\' && s_[at + 1] == '"';
        else
            return at < s_.size() && s_[at] == '"';
    }
    bool eat(char c) {
        skip_ws();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (s_.size() - pos_ < w.size()) return false;
        for (size_t k = 0; k < w.size(); ++k)
            if (s_[pos_ + k] != w[k]) return false;
        pos_ += w.size();
        return true;
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool value(Value& out, int depth) {
        skip_ws();
        if (pos_ >= s_.size()) return failed("expected a value, found the end");
        if (quote_at(pos_)) {
            std::string t;
            if (!text(t)) return false;
            out = Value(std::move(t));
            return true;
        }
        switch (s_[pos_]) {
            case '[': return list(out, depth + 1);
            case '{': return dict(out, depth + 1);
            case 'n':
                if (word("nil")) return out = Value(), true;
                if (word("nan")) return out = Value(std::nan("")), true;
                break;
            case 't':
                if (word("true")) return out = Value(true), true;
                break;
            case 'f':
                if (word("false")) return out = Value(false), true;
                break;
            case 'i':
                if (word("inf")) return out = Value(HUGE_VAL), true;
                break;
            case '-':
                if (word("-inf")) return out = Value(-HUGE_VAL), true;
                return number(out);
            default:
                if (digit(s_[pos_])) return number(out);
                break;
        }
        return failed("expected a value");
    }

    bool number(Value& out) {
        size_t start = pos_;
        bool negative = s_[pos_] == '-';
        if (negative) ++pos_;
        size_t digits = pos_;
        uint64_t whole = 0;
        while (pos_ < s_.size() && digit(s_[pos_])) whole = whole * 10 + uint64_t(s_[pos_++] - '0');
        if (pos_ == digits) return failed("expected digits");
        // Most numbers in a record are short whole numbers: no need for the full reader.
        bool more = pos_ < s_.size() && (s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E');
        if (!more && pos_ - digits <= 18) {
            out = Value(negative ? -static_cast<int64_t>(whole) : static_cast<int64_t>(whole));
            return true;
        }
        bool real = false;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            real = true;
            size_t frac = ++pos_;
            while (pos_ < s_.size() && digit(s_[pos_])) ++pos_;
            if (pos_ == frac) return failed("expected digits after '.'");
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            real = true;
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            size_t exp = pos_;
            while (pos_ < s_.size() && digit(s_[pos_])) ++pos_;
            if (pos_ == exp) return failed("expected digits in the exponent");
        }
        const char* b = s_.data() + start;
        const char* e = s_.data() + pos_;
        if (real) {
            double d = 0;
            auto r = std::from_chars(b, e, d);
            if (r.ec != std::errc() || r.ptr != e) {
                pos_ = start;
                return failed("real number out of range");
            }
            out = Value(d);
        } else {
            int64_t n = 0;
            auto r = std::from_chars(b, e, n);
            if (r.ec != std::errc() || r.ptr != e) {
                pos_ = start;
                return failed("whole number out of range");
            }
            out = Value(n);
        }
        return true;
    }

    int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool hex_digits(size_t n, unsigned& v) {
        if (s_.size() - pos_ < n) return failed("escape cut short");
        v = 0;
        for (size_t k = 0; k < n; ++k) {
            int h = hex(s_[pos_ + k]);
            if (h < 0) return failed("bad hex digit in an escape");
            v = v * 16 + static_cast<unsigned>(h);
        }
        pos_ += n;
        return true;
    }

    bool text(std::string& out) {
        pos_ += kQuote;  // opening quote
        for (;;) {
            size_t run = pos_;
            if constexpr (Json) {
                // A JSON string is UTF-8 throughout: checked here, as the long way does.
                while (pos_ < s_.size()) {
                    if (kPlain(s_[pos_])) {
                        ++pos_;
                    } else if (static_cast<unsigned char>(s_[pos_]) >= 0x80) {
                        size_t n = utf8_len(s_, pos_);
                        if (n == 0) return failed("not UTF-8");
                        pos_ += n;
                    } else {
                        break;
                    }
                }
            } else {
                while (pos_ < s_.size() && (kPlain(s_[pos_]) || static_cast<unsigned char>(s_[pos_]) >= 0x80)) ++pos_;
            }
            out.append(s_.data() + run, pos_ - run);
            if (pos_ >= s_.size()) return failed("text not closed");
            if (quote_at(pos_)) {
                pos_ += kQuote;
                return true;
            }
            char e = 0;
            if constexpr (Json) {
                // The text form's escape mark is `\\` here, and the character after it
                // is plain or itself escaped.
                if (s_.size() - pos_ < 3 || s_[pos_] != '\\' || s_[pos_ + 1] != '\\')
                    return failed("not a record line of our own");
                pos_ += 2;
                e = s_[pos_];
                if (e == '\\') {
                    if (s_.size() - pos_ < 2 || (s_[pos_ + 1] != '"' && s_[pos_ + 1] != '\\'))
                        return failed("not a record line of our own");
                    e = s_[++pos_];
                } else if (!kPlain(e)) {
                    return failed("not a record line of our own");
                }
                ++pos_;
            } else {
                if (s_[pos_] != '\\') return failed("raw control character in a text");
                if (++pos_ >= s_.size()) return failed("escape cut short");
                e = s_[pos_++];
            }
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'x': {
                    unsigned v;
                    if (!hex_digits(2, v)) return false;
                    out += static_cast<char>(v);
                    break;
                }
                case 'u': {
                    unsigned v;
                    if (!hex_digits(4, v)) return false;
                    if (v >= 0xD800 && v <= 0xDFFF) return failed("surrogate in a \\u escape");
                    if (v < 0x80) {
                        out += static_cast<char>(v);
                    } else if (v < 0x800) {
                        out += static_cast<char>(0xC0 | (v >> 6));
                        out += static_cast<char>(0x80 | (v & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (v >> 12));
                        out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (v & 0x3F));
                    }
                    break;
                }
                default: --pos_; return failed("unknown escape");
            }
        }
    }

    // Items are gathered in a buffer kept per depth, so that each list and dictionary
    // gets one allocation of its exact size (dictionaries: see exact_copy).
    bool list(Value& out, int depth) {
        if (depth > kSerialMaxDepth) return failed("nested too deeply");
        ++pos_;
        if (eat(']')) {
            out.list_mut();
            return true;
        }
        List& items = list_buf_[size_t(depth)];
        items.clear();
        for (;;) {
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            if (eat(',')) continue;
            if (eat(']')) break;
            return failed("expected ',' or ']' in a list");
        }
        List& result = out.list_mut();
        result.reserve(items.size());
        for (Value& v : items) result.push_back(std::move(v));
        return true;
    }

    // The entries gathered, moved into a block of their own size: a record holds
    // hundreds of small dictionaries, and room to grow in each would be most of
    // the memory a decoded record takes.
    static std::vector<Dict::Entry> exact_copy(std::vector<Dict::Entry>& items) {
        std::vector<Dict::Entry> exact;
        exact.reserve(items.size());
        for (Dict::Entry& e : items) exact.push_back(std::move(e));
        items.clear();
        return exact;
    }

    // Reads a key and starts its entry at the end of `items`.
    bool key(std::vector<Dict::Entry>& items) {
        skip_ws();
        if (pos_ >= s_.size()) return failed("expected a key, found the end");
        auto add = [&](auto&& k) {
            items.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<decltype(k)>(k)),
                               std::forward_as_tuple());
            return true;
        };
        char c = s_[pos_];
        if (quote_at(pos_)) {
            // Keys are short words without escapes: read them in place.
            size_t end = pos_ + kQuote;
            while (end < s_.size() && kPlain(s_[end])) ++end;
            if (quote_at(end)) {
                std::string_view k = s_.substr(pos_ + kQuote, end - pos_ - kQuote);
                pos_ = end + kQuote;
                return add(k);
            }
            std::string t;
            if (!text(t)) return false;
            return add(std::move(t));
        }
        if (c == '-' || digit(c)) {
            size_t start = pos_;
            Value v;
            if (!number(v)) return false;
            if (!v.is_int()) {
                pos_ = start;
                return failed("a key must be a whole number or a text");
            }
            return add(v.i());
        }
        return failed("expected a key");
    }

    bool dict(Value& out, int depth) {
        if (depth > kSerialMaxDepth) return failed("nested too deeply");
        ++pos_;
        if (eat('}')) {
            out.dict_mut();
            return true;
        }
        std::vector<Dict::Entry>& items = dict_buf_[size_t(depth)];
        items.clear();
        for (;;) {
            if (!key(items)) return false;
            if (!eat(':')) return failed("expected ':' after a key");
            if (!value(items.back().second, depth)) return false;
            if (eat(',')) continue;
            if (eat('}')) break;
            return failed("expected ',' or '}' in a dictionary");
        }
        if (const Key* k = repeated_key(items)) return failed("duplicate key " + k->to_string());
        out.dict_mut().adopt(exact_copy(items));
        return true;
    }

    static uint64_t key_hash(const Key& k) {
        uint64_t h = 1469598103934665603ULL;
        if (k.is_int()) {
            h = uint64_t(k.as_int()) * 0x9E3779B97F4A7C15ULL;
            return h ^ (h >> 29);
        }
        for (char c : k.as_text()) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return h;
    }

    // Checked once per dictionary, in one pass: a search per key (or a sort) costs
    // more than the rest of the reading for the larger sections.
    const Key* repeated_key(const std::vector<Dict::Entry>& items) {
        if (items.size() <= 8) {
            for (size_t a = 0; a < items.size(); ++a)
                for (size_t b = a + 1; b < items.size(); ++b)
                    if (items[a].first == items[b].first) return &items[b].first;
            return nullptr;
        }
        // Open addressing over the keys' hashes; equal hashes are compared in full.
        size_t size = 16;
        while (size < 2 * items.size()) size *= 2;
        std::vector<std::pair<uint64_t, size_t>>& table = key_buf_;
        table.assign(size, {0, 0});
        for (size_t i = 0; i < items.size(); ++i) {
            uint64_t h = key_hash(items[i].first) | 1;  // 0 marks a free place
            for (size_t at = size_t(h) & (size - 1);; at = (at + 1) & (size - 1)) {
                if (table[at].first == 0) {
                    table[at] = {h, i};
                    break;
                }
                if (table[at].first == h && items[table[at].second].first == items[i].first) return &items[i].first;
            }
        }
        return nullptr;
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string err_;
    std::vector<List> list_buf_ = std::vector<List>(kSerialMaxDepth + 1);
    std::vector<std::vector<Dict::Entry>> dict_buf_ = std::vector<std::vector<Dict::Entry>>(kSerialMaxDepth + 1);
    std::vector<std::pair<uint64_t, size_t>> key_buf_;
};

}  // namespace

void serialize_into(std::string& out, const Value& v) { write_value<false>(out, v); }

std::string serialize(const Value& v) {
    std::string out;
    serialize_into(out, v);
    return out;
}

std::optional<Value> deserialize(std::string_view text, std::string* error) {
    if (text.size() > kSerialMaxBytes) {
        if (error) *error = "text too large (" + std::to_string(text.size()) + " bytes)";
        return std::nullopt;
    }
    Reader<false> r(text);
    auto v = r.read_all();
    if (!v && error) *error = r.error();
    return v;
}

namespace {

// JSON string of the text form. The text form holds no control characters and is
// valid UTF-8, so only quotes and backslashes need escaping on the way out; the way
// in takes any standard JSON string.
void write_json_string(std::string& out, std::string_view s) {
    // Sized first, then filled through a pointer: the runs between escapes are short.
    size_t extra = 0;
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (!kPlain(ch) && c < 0x80) extra += (c == '"' || c == '\\' || c == '\n' || c == '\r' || c == '\t') ? 1 : 5;
    }
    size_t at = out.size();
    out.resize(at + s.size() + extra + 2);
    char* p = out.data() + at;
    *p++ = '"';
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (kPlain(ch) || c >= 0x80) {
            *p++ = ch;
            continue;
        }
        *p++ = '\\';
        switch (c) {
            case '"': *p++ = '"'; break;
            case '\\': *p++ = '\\'; break;
            case '\n': *p++ = 'n'; break;
            case '\r': *p++ = 'r'; break;
            case '\t': *p++ = 't'; break;
            default:
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = kHex[c >> 4];
                *p++ = kHex[c & 15];
        }
    }
    *p++ = '"';
}

char* put_utf8(char* p, uint32_t cp) {
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

bool json_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A JSON text that is exactly one string value (white space around it allowed).
bool read_json_string(std::string_view s, std::string& out, std::string& error) {
    size_t i = 0;
    auto fail = [&](std::string what) {
        error = "offset " + std::to_string(i) + ": " + what;
        return false;
    };
    auto hex4 = [&](uint32_t& v) {
        if (s.size() - i < 4) return false;
        v = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = s[i + k];
            int h = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (h < 0) return false;
            v = v * 16 + static_cast<uint32_t>(h);
        }
        i += 4;
        return true;
    };
    while (i < s.size() && json_ws(s[i])) ++i;
    if (i >= s.size() || s[i] != '"') return fail("not a JSON string");
    ++i;
    // The text is never longer than its JSON form: written through a pointer.
    out.resize(s.size());
    char* p = out.data();
    for (;;) {
        while (i < s.size()) {
            // Plain bytes and the record text's own escapes (its quotes and
            // backslashes), without a branch that depends on which: in a record
            // every seventh byte or so is an escaped quote.
            while (i + 1 < s.size()) {
                const char c = s[i], next = s[i + 1];
                const bool esc = (c == '\\') & ((next == '"') | (next == '\\'));
                if (!(kPlain(c) | esc)) break;
                *p++ = esc ? next : c;
                i += 1 + size_t(esc);
            }
            if (i >= s.size()) break;
            char ch = s[i];
            if (kPlain(ch)) {
                *p++ = ch;
                ++i;
                continue;
            }
            if (static_cast<unsigned char>(ch) < 0x80) break;
            size_t n = utf8_len(s, i);
            if (n == 0) return fail("not UTF-8");
            for (size_t k = 0; k < n; ++k) *p++ = s[i++];
        }
        if (i >= s.size()) return fail("JSON string not closed");
        char c = s[i];
        if (c == '"') break;
        if (c != '\\') return fail("raw control character in a JSON string");
        if (++i >= s.size()) return fail("JSON string not closed");
        char e = s[i++];
        switch (e) {
            case '"': *p++ = '"'; break;
            case '\\': *p++ = '\\'; break;
            case '/': *p++ = '/'; break;
            case 'b': *p++ = '\b'; break;
            case 'f': *p++ = '\f'; break;
            case 'n': *p++ = '\n'; break;
            case 'r': *p++ = '\r'; break;
            case 't': *p++ = '\t'; break;
            case 'u': {
                uint32_t cp;
                if (!hex4(cp)) return fail("bad \\u escape");
                if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone surrogate");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    uint32_t low;
                    if (s.substr(i, 2) != "\\u") return fail("lone surrogate");
                    i += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return fail("lone surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                p = put_utf8(p, cp);  // at most as long as the escape it replaces
                break;
            }
            default: --i; return fail("unknown escape in a JSON string");
        }
    }
    out.resize(static_cast<size_t>(p - out.data()));
    ++i;
    while (i < s.size() && json_ws(s[i])) ++i;
    if (i != s.size()) return fail("more after the JSON string");
    return true;
}

}  // namespace

std::string json_string_encode(std::string_view text) {
    std::string out;
    write_json_string(out, text);
    return out;
}

std::optional<std::string> json_string_decode(std::string_view json, std::string* error) {
    std::string out, why;
    if (read_json_string(json, out, why)) return out;
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::string encode_record_line(const Value& record) {
    // Sized for the last line written: a save is written again and again at about
    // the same length, and growing a string of that size copies it several times.
    static thread_local size_t last = 0;
    std::string line;
    line.reserve(last + last / 8 + 64);
    line += '"';
    write_value<true>(line, record);
    line += "\"\n";
    last = line.size();
    return line;
}

std::optional<Value> decode_record_line(std::string_view line, std::string* error) {
    auto fail = [&](std::string msg) -> std::optional<Value> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    if (line.size() > 2 * kSerialMaxBytes) return fail("record line too large");
    // Our own lines are read in one pass; a line no longer than the largest text
    // cannot hold a text that is too large, which the long way would refuse.
    if (line.size() <= kSerialMaxBytes) {
        Reader<true> fast(line);
        if (auto v = fast.read_all()) return v;
    }
    std::string text, why;
    if (!read_json_string(line, text, why)) return fail(why);
    auto v = deserialize(text, &why);
    if (!v) return fail("bad record text: " + why);
    return v;
}

}  // namespace nubra
