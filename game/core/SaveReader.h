#pragma once
// SaveReader: reads the members of a saved JSON document tolerantly. A missing
// member leaves its field as it was (the record's default); members of other
// names are never looked at. Any JSON number is accepted for a numeric field:
// fractions are truncated toward zero and the value is clamped to the field's
// sound range. A value of the wrong kind, or one that had to be clamped, is
// noted as a repair; the owner logs the repairs once per document.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class SaveReader {
 public:
  using Json = nlohmann::json;  // double numbers: every JSON number parses

  // The parsed document, or none when `text` is not JSON. Never throws.
  static std::optional<Json> Parse(std::string_view text);

  // --- members of an object (`obj` not an object: nothing is read) ---------------------
  void ReadInt(const Json& obj, const char* key, int& field, int lo, int hi);
  void ReadInt64(const Json& obj, const char* key, int64_t& field, int64_t lo, int64_t hi);
  void ReadFloat(const Json& obj, const char* key, float& field, float lo, float hi);
  void ReadBool(const Json& obj, const char* key, bool& field);
  // Texts (names, descriptions) past kMaxTextBytes are cut there, at a
  // character boundary, and noted as a repair (the owner keeps the original).
  static constexpr size_t kMaxTextBytes = 256;
  void ReadString(const Json& obj, const char* key, std::string& field);
  // The member `key` of `obj`, or null when absent (or `obj` is not an object).
  static const Json* Member(const Json& obj, const char* key);

  // --- single values ---------------------------------------------------------------------
  // A number as an int clamped to [lo, hi]; none (noted as `what`) when not a number.
  std::optional<int> IntValue(const Json& v, int lo, int hi, std::string_view what);

  // Notes a value that had to be changed or dropped.
  void Repair(std::string what);
  // How many values were repaired, and the first few of them by name.
  size_t repairCount() const { return repairCount_; }
  const std::vector<std::string>& repairs() const { return repairs_; }
  // One log line naming the repairs of `document`, when there were any.
  void LogRepairs(std::string_view document) const;

 private:
  // Clamped number of `v`, or none when it is not a number.
  static std::optional<double> Number(const Json& v);
  static constexpr size_t kNamedRepairs = 8;
  std::vector<std::string> repairs_;
  size_t repairCount_ = 0;
};

}  // namespace zv
