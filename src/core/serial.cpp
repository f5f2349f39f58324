#include "core/serial.hpp"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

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

void write_text(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            ++i;
            continue;
        }
        size_t n = utf8_len(s, i);
        if (n == 0) {  // a stray byte: keep it exactly, but keep the text valid UTF-8
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            ++i;
            continue;
        }
        out.append(s.data() + i, n);
        i += n;
    }
    out += '"';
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

void write_key(std::string& out, const Key& k) {
    if (k.is_int())
        write_int(out, k.as_int());
    else
        write_text(out, k.as_text());
}

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<Value> read_all() {
        Value v;
        if (!value(v, 0)) return std::nullopt;
        skip_ws();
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

    void skip_ws() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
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
        if (s_.substr(pos_, w.size()) == w) {
            pos_ += w.size();
            return true;
        }
        return false;
    }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool value(Value& out, int depth) {
        skip_ws();
        if (pos_ >= s_.size()) return failed("expected a value, found the end");
        char c = s_[pos_];
        switch (c) {
            case '"': {
                std::string t;
                if (!text(t)) return false;
                out = Value(std::move(t));
                return true;
            }
            case '[': return list(out, depth + 1);
            case '{': return dict(out, depth + 1);
            default: break;
        }
        if (word("nil")) { out = Value(); return true; }
        if (word("true")) { out = Value(true); return true; }
        if (word("false")) { out = Value(false); return true; }
        if (word("nan")) { out = Value(std::nan("")); return true; }
        if (word("inf")) { out = Value(HUGE_VAL); return true; }
        if (word("-inf")) { out = Value(-HUGE_VAL); return true; }
        if (c == '-' || digit(c)) return number(out);
        return failed("expected a value");
    }

    bool number(Value& out) {
        size_t start = pos_;
        if (s_[pos_] == '-') ++pos_;
        size_t digits = pos_;
        while (pos_ < s_.size() && digit(s_[pos_])) ++pos_;
        if (pos_ == digits) return failed("expected digits");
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
        ++pos_;  // opening quote
        for (;;) {
            size_t run = pos_;
            while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\\' &&
                   static_cast<unsigned char>(s_[pos_]) >= 0x20)
                ++pos_;
            out.append(s_.data() + run, pos_ - run);
            if (pos_ >= s_.size()) return failed("text not closed");
            char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c != '\\') return failed("raw control character in a text");
            if (++pos_ >= s_.size()) return failed("escape cut short");
            char e = s_[pos_++];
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

    bool list(Value& out, int depth) {
        if (depth > kSerialMaxDepth) return failed("nested too deeply");
        ++pos_;
        List items;
        if (eat(']')) {
            out = Value(std::move(items));
            return true;
        }
        for (;;) {
            items.emplace_back();
            if (!value(items.back(), depth)) return false;
            if (eat(',')) continue;
            if (eat(']')) break;
            return failed("expected ',' or ']' in a list");
        }
        out = Value(std::move(items));
        return true;
    }

    bool key(std::optional<Key>& out) {
        skip_ws();
        if (pos_ >= s_.size()) return failed("expected a key, found the end");
        char c = s_[pos_];
        if (c == '"') {
            std::string t;
            if (!text(t)) return false;
            out.emplace(std::move(t));
            return true;
        }
        if (c == '-' || digit(c)) {
            size_t start = pos_;
            Value v;
            if (!number(v)) return false;
            if (!v.is_int()) {
                pos_ = start;
                return failed("a key must be a whole number or a text");
            }
            out.emplace(v.i());
            return true;
        }
        return failed("expected a key");
    }

    bool dict(Value& out, int depth) {
        if (depth > kSerialMaxDepth) return failed("nested too deeply");
        ++pos_;
        Value result{Dict{}};
        Dict& d = result.dict_mut();
        if (eat('}')) {
            out = std::move(result);
            return true;
        }
        for (;;) {
            std::optional<Key> k;
            size_t key_at = pos_;
            if (!key(k)) return false;
            if (d.contains(*k)) {
                pos_ = key_at;
                return failed("duplicate key " + k->to_string());
            }
            if (!eat(':')) return failed("expected ':' after a key");
            if (!value(d[*k], depth)) return false;
            if (eat(',')) continue;
            if (eat('}')) break;
            return failed("expected ',' or '}' in a dictionary");
        }
        out = std::move(result);
        return true;
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string err_;
};

}  // namespace

void serialize_into(std::string& out, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Nil: out += "nil"; return;
        case Value::Kind::Flag: out += v.b() ? "true" : "false"; return;
        case Value::Kind::Int: write_int(out, v.i()); return;
        case Value::Kind::Real: write_real(out, v.r()); return;
        case Value::Kind::Text: write_text(out, v.s()); return;
        case Value::Kind::List: {
            out += '[';
            bool first = true;
            for (const Value& item : v.list()) {
                if (!first) out += ", ";
                first = false;
                serialize_into(out, item);
            }
            out += ']';
            return;
        }
        case Value::Kind::Dict: {
            out += '{';
            bool first = true;
            for (const auto& [k, item] : v.dict()) {
                if (!first) out += ", ";
                first = false;
                write_key(out, k);
                out += ": ";
                serialize_into(out, item);
            }
            out += '}';
            return;
        }
    }
}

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
    Reader r(text);
    auto v = r.read_all();
    if (!v && error) *error = r.error();
    return v;
}

std::string encode_record_line(const Value& record) {
    // The text form is valid UTF-8 by construction, so the encoder cannot refuse it.
    std::string line = nlohmann::json(serialize(record)).dump();
    line += '\n';
    return line;
}

std::optional<Value> decode_record_line(std::string_view line, std::string* error) {
    auto fail = [&](std::string msg) -> std::optional<Value> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    if (line.size() > 2 * kSerialMaxBytes) return fail("record line too large");
    size_t a = line.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return fail("empty record");
    // Only a JSON string is a record line; checking first keeps deep JSON out of the parser.
    if (line[a] != '"') return fail("not a JSON string");
    auto j = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
    if (j.is_discarded() || !j.is_string()) return fail("not a JSON string");
    std::string inner_error;
    auto v = deserialize(j.get_ref<const std::string&>(), &inner_error);
    if (!v) return fail("bad record text: " + inner_error);
    return v;
}

}  // namespace nubra
