// Textual form of a value tree, and the one-line form of a record file.
//
//   nil  true  false  -12  1.0  2.5e-07  nan  inf  -inf  "text\n"  [a, b]  {"Core": x, 1: y}
//
// Whole numbers never carry a '.', real numbers always carry a '.' or an exponent,
// so 1 and 1.0 stay apart; reals are written with the shortest digits that read back
// to the same double. Dictionary keys are whole numbers or texts and keep their
// order. Texts escape \" \\ \n \r \t, other control characters as \uXXXX and bytes
// that are not UTF-8 as \xHH, so the text form is always valid UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/value.hpp"

namespace nubra {

inline constexpr int kSerialMaxDepth = 64;                    // lists and dictionaries inside each other
inline constexpr size_t kSerialMaxBytes = 16u * 1024 * 1024;  // a save record is well under 1 MiB

std::string serialize(const Value& v);
void serialize_into(std::string& out, const Value& v);
// Reads the whole text as one value. Never throws; on failure gives nothing and,
// when `error` is given, a message with the offset where reading stopped.
std::optional<Value> deserialize(std::string_view text, std::string* error = nullptr);

// One JSON string value (standard JSON, white space around it allowed) and back.
std::string json_string_encode(std::string_view text);
std::optional<std::string> json_string_decode(std::string_view json, std::string* error = nullptr);

// A record file's content: the text form wrapped in one JSON string, plus "\n".
std::string encode_record_line(const Value& record);
// The reverse; leading and trailing white space (the line end) is allowed.
std::optional<Value> decode_record_line(std::string_view line, std::string* error = nullptr);

}  // namespace nubra
