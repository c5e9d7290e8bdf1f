#pragma once
// The JSON type the saved documents are written with: members in insertion
// order, 64-bit integers, and 32-bit floats, so that a coin total is written as
// the shortest text that reads back to the same float ("5.1000004", "123.5").
// Documents are read with double numbers (SaveReader) and narrowed with a check,
// since reading with floats throws on a number outside float range ("1e39").
#include <cstdint>
#include <nlohmann/json.hpp>

namespace zv {

using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

}  // namespace zv
