/*
 * Checks the text form that serialize writes and deserialize reads, and the record line that wraps
 * this text in a JSON string. Values go out and back and are compared by value and by kind, while
 * broken input must come back empty with an error message. The record line has two layers of
 * escaping, so its tests set encode_record_line and decode_record_line against the two-step route
 * through json_string_encode and json_string_decode, and against nlohmann::json as an independent
 * reader and writer. The later tests use the game's default records from Global as realistic
 * input.
 */
#include "core/serial.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "game/global.hpp"
#include "records/value_print.hpp"

namespace nubra {
namespace {

// Equal values of equal kinds, all the way down (Value's == already tells 1 from 1.0).
void expect_round_trip(const Value& v) {
    // The text is compared a second time after reading, which can show a difference that equality
    // hides: as doubles, -0.0 equals 0.0.
    std::string text = serialize(v);
    std::string error;
    auto back = deserialize(text, &error);
    // ASSERT_TRUE returns from this helper alone. It guards the dereference below, while the
    // calling test carries on with its next value.
    ASSERT_TRUE(back) << text << ": " << error;
    EXPECT_EQ(*back, v) << text;
    EXPECT_EQ(serialize(*back), text);
}

TEST(Serial, ExactTextOfEachKind) {
    struct Case {
        Value v;
        const char* text;
    } cases[] = {
        {Value(), "nil"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(-12), "-12"},
        {Value(1.0), "1.0"},
        {Value(-0.5), "-0.5"},
        {Value(0.1), "0.1"},
        {Value(1e20), "1e+20"},
        {Value(HUGE_VAL), "inf"},
        {Value(-HUGE_VAL), "-inf"},
        {Value(std::nan("")), "nan"},
        {Value("a\"b\\c\nd\re\tf\x01g"), R"("a\"b\\c\nd\re\tf\u0001g")"},
        {Value("caf\xC3\xA9 \xE2\x9C\x93"), "\"caf\xC3\xA9 \xE2\x9C\x93\""},  // UTF-8 as it stands
        {Value("\xFF\xC3"), R"("\xff\xc3")"},                                 // stray bytes escaped
        {Value(List{}), "[]"},
        {Value(List{1, List{2.5, "x"}}), R"([1, [2.5, "x"]])"},
        {Value(Dict{}), "{}"},
        {Value(Dict{{"Core", 1}, {1, 2.0}, {"1", false}, {-3, nullptr}}),
         R"({"Core": 1, 1: 2.0, "1": false, -3: nil})"},
    };
    for (const auto& c : cases) EXPECT_EQ(serialize(c.v), c.text);
}

TEST(Serial, RoundTripKeepsKindsKeysAndOrder) {
    const double reals[] = {1.0,    -0.0,    0.1,  1.0 / 3, 123456789.125, 1e300,
                            5e-324, -2.5e-7, 1e15, 1e16,    1e17,          std::numeric_limits<double>::max()};
    // The list covers negative zero, the smallest subnormal (5e-324), the largest finite double
    // and whole values on both sides of 2^53, about 9.007e15. The comparison is exact, so the
    // written digits must be enough to restore the same double.
    for (double d : reals) {
        expect_round_trip(Value(d));
        EXPECT_EQ(deserialize(serialize(Value(d)))->r(), d);
        EXPECT_TRUE(deserialize(serialize(Value(d)))->is_real()) << d;
    }
    // 5294967295 does not fit in 32 bits. The minimum is the hard case for a reader: its
    // magnitude, 9223372036854775808, is one more than the largest int64_t, so it cannot be read
    // as a positive number and then negated.
    for (int64_t n : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{5294967295}, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max()}) {
        expect_round_trip(Value(n));
        EXPECT_TRUE(deserialize(serialize(Value(n)))->is_int());
    }
    expect_round_trip(Value(HUGE_VAL));
    expect_round_trip(Value(-HUGE_VAL));
    // NaN is unequal to itself, so it cannot go through the equality check of the helper.
    EXPECT_TRUE(std::isnan(deserialize("nan")->r()));

    // In ascending order no lead byte is followed by a continuation byte, so every byte from 0x80
    // up is stray here and needs its escape. The string also holds a NUL, which must not end it
    // early.
    std::string every_byte;
    for (int c = 0; c < 256; ++c) every_byte += static_cast<char>(c);
    expect_round_trip(Value(every_byte));

    // Whole-number keys and text keys with the same digits stay apart; order is kept.
    Value mixed = Dict{{"z", 1}, {1, 1.0}, {"1", "one"}, {"a", List{List{}, Dict{}, List{Dict{{2, nullptr}}}}}};
    expect_round_trip(mixed);
    auto back = deserialize(serialize(mixed));
    ASSERT_TRUE(back);
    EXPECT_TRUE((*back)[1].is_real());
    EXPECT_EQ((*back)["1"].s(), "one");
    std::vector<std::string> order;
    // The "#" marks whole-number keys, so that 1 and "1" show up as different entries in the
    // expected order.
    for (const auto& [k, v] : back->dict()) order.push_back(k.is_int() ? "#" + k.to_string() : k.as_text());
    EXPECT_EQ(order, (std::vector<std::string>{"z", "#1", "1", "a"}));
}

TEST(Serial, ReaderAcceptsWhiteSpaceAndEscapes) {
    auto v = deserialize(" {\n\t\"a\" :[ 1 ,2 ] , 7:\"\\u00e9\\u0041\" }\r\n");
    ASSERT_TRUE(v);
    // The expected string is split because a hex escape takes in all hex digits that follow:
    // "\xA9A" would be one escape, not the byte A9 and the letter A.
    EXPECT_EQ(*v, Value(Dict{{"a", List{1, 2}},
                             {7,
                              "\xC3\xA9"
                              "A"}}));
}

TEST(Serial, BrokenTextIsRefusedWithAReason) {
    // Pins the depth limit from both sides: kSerialMaxDepth nested lists are read, and one more is
    // refused.
    std::string deep_ok = std::string(kSerialMaxDepth, '[') + std::string(kSerialMaxDepth, ']');
    std::string too_deep = std::string(kSerialMaxDepth + 1, '[') + std::string(kSerialMaxDepth + 1, ']');
    EXPECT_TRUE(deserialize(deep_ok));
    // Besides cut-off syntax, these cover keys that are neither whole numbers nor text, repeated
    // keys, a lone surrogate, a raw control character, content after the first value, and numbers
    // out of range: 99999999999999999999 exceeds int64_t and 1e999 exceeds double.
    const std::string bad[] = {
        "",
        "   ",
        "[1, 2",
        "[1 2]",
        "[1,]",
        "{1: 2, 1: 3}",
        "{1.5: 2}",
        "{nil: 1}",
        "{\"a\" 1}",
        "{\"a\": }",
        "\"abc",
        "\"\\q\"",
        "\"\\u12\"",
        "\"\\ud800\"",
        "\"\x01\"",
        "tru",
        "nil nil",
        "1.",
        "-",
        "1e",
        "01x",
        "99999999999999999999",
        "1e999",
        too_deep,
        "{\"a\": [1, {\"b\": \"\\x4\"}]}",
    };
    for (const auto& text : bad) {
        std::string error;
        EXPECT_FALSE(deserialize(text, &error)) << text;
        EXPECT_NE(error.find("offset"), std::string::npos) << text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(deserialize("{1: 2, 1: 3}", &error));
    EXPECT_NE(error.find("duplicate key 1"), std::string::npos) << error;
}

TEST(Serial, RecordLineIsOneJsonStringLine) {
    Value record = Dict{{"Core", Dict{{"Nickname", "Mo \"Big\"\nTwo"}, {"Age", 3.0}}}, {1, List{-1, 0, 0, 100, -1}}};
    std::string line = encode_record_line(record);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front(), '"');
    EXPECT_EQ(line.back(), '\n');
    // The nickname's line break is escaped in the text form and its backslash again in the JSON
    // string, so the sole raw line break is the one that ends the line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_EQ(decode_record_line(line), record);
    EXPECT_EQ(decode_record_line(line.substr(0, line.size() - 1) + "\r\n"), record);
}

TEST(Serial, RecordLineIsStandardJson) {
    Value record = Dict{{"Nickname", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x90\x89 \"q\" \\ /\n"}, {1, List{"\x7F", "\x01"}}};
    std::string line = encode_record_line(record);
    // Any JSON reader sees one string holding the text form ...
    auto j = nlohmann::json::parse(line);
    ASSERT_TRUE(j.is_string());
    EXPECT_EQ(j.get<std::string>(), serialize(record));
    // ... and strings written by another JSON writer read back, escapes and all.
    for (bool ascii : {false, true}) {
        // An indent of -1 keeps the dump on one line. With ascii set, the four-byte character is
        // written as a surrogate pair. There is no final line break here, so the reader must not
        // require one.
        std::string other = nlohmann::json(serialize(record)).dump(-1, ' ', ascii);
        EXPECT_EQ(decode_record_line(other), record) << other;
    }
    // The pair d83d, dc09 joins to 0x10000 + (0x3D << 10) + 0x09 = 0x1F409, which is F0 9F 90 89
    // in UTF-8.
    EXPECT_EQ(decode_record_line(R"( "{\"a\": \"\/\ud83d\udc09\u00e9\"}" )"),
              Value(Dict{{"a", "/\xF0\x9F\x90\x89\xC3\xA9"}}));
    // JSON may carry control characters; the text form never holds them raw.
    EXPECT_FALSE(decode_record_line(R"("\"\b\"")"));
}

// A record line is the JSON string of the text form, written in one pass: the same
// bytes as writing the text form and then its JSON string.
TEST(Serial, RecordLineIsTheJsonStringOfTheTextForm) {
    // A quote inside a string passes both layers: \" in the text form, then \\\" in the line.
    // Comparing bytes rather than values lets NaN take part.
    const Value values[] = {
        Value(Dict{{"Nickname", "Mo \"Big\" \\ \\\" \n\r\t\x01\x1F\x7F"}, {"k\"ey\\", 1}}),
        Value(List{"\xFF\xC3", "caf\xC3\xA9 \xF0\x9F\x90\x89", "", "\\", "\""}),
        Value(Dict{{1, 2.5}, {-3, nullptr}, {"nan", std::nan("")}, {"inf", -HUGE_VAL}, {"Flag", false}}),
        Global::default_nubra(),
    };
    for (const Value& v : values) EXPECT_EQ(encode_record_line(v), json_string_encode(serialize(v)) + "\n");
}

// Our own lines are read in one pass; whatever a line holds, the one pass and the
// long way (JSON string first, then the text form) must agree: the same record,
// or both refusing.
TEST(Serial, TheOnePassReadingAgreesWithTheLongWay) {
    Value record = Dict{{"Party", Dict{{1, Global::blank_creature()}}}, {"Time", Global::default_nubra()["Time"]}};
    record["Party"][1]["Core"]["Nickname"] = "Mo \"Big\" \\ N\xC3\xBC\n\x01\xFF";
    record["Daily"]["Areas"] = List{"3", "17"};
    const std::string line = encode_record_line(record);
    // The reference route: it undoes the JSON string completely before parsing the text.
    auto long_way = [](const std::string& l) -> std::optional<Value> {
        auto text = json_string_decode(l);
        if (!text) return std::nullopt;
        return deserialize(*text);
    };
    // The undamaged line has to decode first; otherwise two readers that refuse everything would
    // agree in every round below.
    ASSERT_EQ(decode_record_line(line), record);
    // Lines by another JSON writer, and spaced out.
    for (bool ascii : {false, true}) {
        std::string other = nlohmann::json(serialize(record)).dump(-1, ' ', ascii);
        EXPECT_EQ(decode_record_line(other), record);
    }
    EXPECT_EQ(decode_record_line(" \t" + line + "  \r\n"), record);
    // Damaged lines: every kind of byte put in, taken out or changed, at random places.
    std::mt19937 draw(27);
    const char bytes[] = {'"', '\\', '{', '}', '[', ']', ':', ',',    ' ',    '\n',   '\t',   'n',    'u',
                          'x', '0',  '9', '-', '.', 'e', '/', '\x01', '\x7F', '\xC3', '\xA9', '\xFF', '\xF0'};
    int agreed = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bad = line;
        for (int edits = 1 + int(draw() % 3); edits > 0; --edits) {
            // Three edits remove at most 12 bytes from a much longer line, so the size is never
            // zero in this modulo. An erase running past the end is cut short by std::string.
            size_t at = draw() % bad.size();
            char b = bytes[draw() % sizeof bytes];
            switch (draw() % 3) {
                case 0: bad[at] = b; break;
                case 1: bad.insert(bad.begin() + std::ptrdiff_t(at), b); break;
                default: bad.erase(at, 1 + draw() % 4); break;
            }
        }
        auto fast = decode_record_line(bad);
        auto slow = long_way(bad);
        ASSERT_EQ(fast.has_value(), slow.has_value()) << "round " << round;
        if (fast) {
            ASSERT_EQ(*fast, *slow) << "round " << round;
            ++agreed;
        }
    }
    // Guards against an empty success, where nearly every round ends with both readers refusing
    // and the comparison of records hardly runs.
    EXPECT_GT(agreed, 100) << "some damaged lines are still records";
}

TEST(Serial, RecordLineRefusals) {
    // Several of these are valid JSON but not a string, or a string whose content is not valid
    // text form. The last three hold bytes that are not UTF-8: a stray byte, a lead byte without
    // its continuation, and ED A0 80, an encoded surrogate.
    const std::string bad[] = {
        "",
        "\n",
        "5\n",
        "[\"{}\"]\n",
        "{\"a\": 1}\n",
        "\"{1: }\"\n",
        "\"{}\" \"{}\"\n",
        "\"{}",
        std::string(100000, '['),
        "\"\\ud800\"",
        "\"\\udc00\"",
        "\"\\ud800\\u0041\"",
        "\"\\u12\"",
        "\"\\q\"",
        "\"\x01\"",
        "\"\xFF\"",
        "\"\xC3\"",
        "\"\xED\xA0\x80\"",
    };
    for (const auto& line : bad) {
        std::string error;
        // The message shows 20 bytes at most because one case is 100000 brackets long.
        EXPECT_FALSE(decode_record_line(line, &error)) << line.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

TEST(Serial, DefaultAndFilledRecordsRoundTrip) {
    for (const Value& v : {Global::default_nubra(), Global::default_tavik(), Global::blank_creature(),
                           Global::default_battlers(), Global::default_selected()}) {
        auto back = decode_record_line(encode_record_line(v));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, v);
    }
    Value filled = Global::default_nubra();
    for (int slot = 1; slot <= 20; ++slot) {
        Value& c = filled["Party"][slot];
        c["Core"]["Species"] = slot * 7;
        // The name is split before "bra" because b is a hex digit and would be taken into the \xBC
        // escape.
        c["Core"]["Nickname"] =
            "N\xC3\xBC"
            "bra \"" +
            std::to_string(slot) + "\"\t";
        c["Core"]["Age"] = 12.75 + slot;  // a grown creature's fractional age
        c["Core"]["HeldItem"] = List{3, 2, 1, 100, -1};
        c["Decay"]["Mood"] = 150.5;
    }
    filled["Core"]["Currency"]["Money"] = 1234.5;
    filled["Core"]["Daily"]["Areas"] = List{"3", "14"};
    // A real with a whole value, set so that the check below can tell it from Home, which must
    // still be an integer.
    filled["Core"]["Revision"] = 1.0;
    auto back = decode_record_line(encode_record_line(filled));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, filled);
    EXPECT_TRUE((*back)["Core"]["Revision"].is_real());
    EXPECT_TRUE((*back)["Core"]["Home"].is_int());
    // Party slots must come back under whole-number keys; a reader that turned them into text
    // would be found by the lookup of "1".
    EXPECT_NE(back->find(Key("Party"))->find(Key(1)), nullptr);
    EXPECT_EQ(back->find(Key("Party"))->find(Key("1")), nullptr);
    EXPECT_TRUE((*back)["Party"][3]["Personality"].find(Key(1)));
}

}  // namespace
}  // namespace nubra
