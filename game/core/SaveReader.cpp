#include "game/core/SaveReader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace zv {

std::optional<SaveReader::Json> SaveReader::Parse(std::string_view text) {
  Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

const SaveReader::Json* SaveReader::Member(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

std::optional<double> SaveReader::Number(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  return v.get<double>();  // integers beyond 2^53 lose digits, but every bound here is far below that
}

std::optional<int> SaveReader::IntValue(const Json& v, int lo, int hi, std::string_view what) {
  const std::optional<double> n = Number(v);
  if (!n) {
    Repair(std::string(what) + " (not a number)");
    return std::nullopt;
  }
  const double t = std::trunc(*n);
  if (t < lo || t > hi) {
    Repair(std::string(what) + " (out of range)");
    return t < lo ? lo : hi;
  }
  return static_cast<int>(t);
}

void SaveReader::ReadInt(const Json& obj, const char* key, int& field, int lo, int hi) {
  if (const Json* v = Member(obj, key))
    if (std::optional<int> n = IntValue(*v, lo, hi, key)) field = *n;
}

void SaveReader::ReadInt64(const Json& obj, const char* key, int64_t& field, int64_t lo, int64_t hi) {
  const Json* v = Member(obj, key);
  if (!v) return;
  // Integers are taken as they are: a 64-bit time stamp must not pass through a double.
  if (v->is_number_integer() && !v->is_number_unsigned()) {
    const int64_t n = v->get<int64_t>();
    if (n < lo || n > hi) Repair(std::string(key) + " (out of range)");
    field = n < lo ? lo : n > hi ? hi : n;
    return;
  }
  const std::optional<double> n = Number(*v);
  if (!n) {
    Repair(std::string(key) + " (not a number)");
    return;
  }
  const double t = std::trunc(*n);
  if (t < static_cast<double>(lo) || t > static_cast<double>(hi)) {
    Repair(std::string(key) + " (out of range)");
    field = t < static_cast<double>(lo) ? lo : hi;
    return;
  }
  field = static_cast<int64_t>(t);
}

void SaveReader::ReadFloat(const Json& obj, const char* key, float& field, float lo, float hi) {
  const Json* v = Member(obj, key);
  if (!v) return;
  const std::optional<double> n = Number(*v);
  if (!n) {
    Repair(std::string(key) + " (not a number)");
    return;
  }
  // Compared as doubles: 1e39 is above every float and must not become infinity.
  // The shortest text of a float at the bound reads back a hair past it, and is the bound.
  const double low = lo, high = hi;
  if (*n < low - 1e-7 * std::fabs(low) || *n > high + 1e-7 * std::fabs(high)) {
    Repair(std::string(key) + " (out of range)");
    field = *n < lo ? lo : hi;
    return;
  }
  field = static_cast<float>(std::clamp(*n, low, high));
}

void SaveReader::ReadBool(const Json& obj, const char* key, bool& field) {
  const Json* v = Member(obj, key);
  if (!v) return;
  if (v->is_boolean())
    field = v->get<bool>();
  else
    Repair(std::string(key) + " (not true or false)");
}

void SaveReader::ReadString(const Json& obj, const char* key, std::string& field) {
  const Json* v = Member(obj, key);
  if (!v) return;
  if (!v->is_string()) {
    Repair(std::string(key) + " (not a text)");
    return;
  }
  const std::string& text = v->get_ref<const std::string&>();
  if (text.size() <= kMaxTextBytes) {
    field = text;
    return;
  }
  size_t cut = kMaxTextBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  field.assign(text, 0, cut);
  Repair(std::string(key) + " (too long)");
}

void SaveReader::Repair(std::string what) {
  // A damaged document may hold thousands of bad entries: name only the first few.
  if (repairCount_++ < kNamedRepairs) repairs_.push_back(std::move(what));
}

void SaveReader::LogRepairs(std::string_view document) const {
  if (repairCount_ == 0) return;
  std::string list;
  for (size_t i = 0; i < repairs_.size(); ++i) list += (i ? ", " : "") + repairs_[i];
  if (repairCount_ > repairs_.size()) list += ", ...";
  Debug::LogWarning("\"", document, "\" held ", repairCount_,
                    " value(s) no game writes, read as the nearest sound ones: ", list);
}

}  // namespace zv
