/*
 * Turns JSON text into a checked list of value changes, writes them over the game's live tables
 * and puts the old values back on destruction. Load hands the file's text to Parse, which checks
 * it against Tables() and only reads the game's values; Apply then writes the new ones. A change
 * refers to its table by position in that fixed list, so a position found in Parse still holds in
 * Apply and in the destructor. The differences for the report are worked out in Parse, against the
 * values in force at that moment.
 */
#include "app/Tuning.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>
#include <variant>

#include "game/boosts/WelcomeBack.h"
#include "game/data/GameFormula.h"

namespace zv::app {
namespace {

// A tuning table: where its values live and the range a file may set.
struct Table {
  std::string_view name;
  // A view of the game's own storage, not a copy: writing through it changes the game. A single
  // variable is held as a span of length 1.
  std::variant<std::span<int>, std::span<float>> values;
  double min;
  double max;

  size_t size() const {
    return std::visit([](auto s) { return s.size(); }, values);
  }
  bool whole() const { return std::holds_alternative<std::span<int>>(values); }
  double Get(size_t i) const {
    return std::visit([i](auto s) { return static_cast<double>(s[i]); }, values);
  }
  // Const because only the viewed element changes, not the Table. The value must have passed the
  // range check, since converting a double that doesn't fit an int is undefined.
  void Set(size_t i, double v) const {
    std::visit([i, v](auto s) { s[i] = static_cast<typename decltype(s)::value_type>(v); }, values);
  }
};

// Also below 2147483647, the largest 32-bit int, so a price within this limit converts without
// overflow.
constexpr double kMostCoins = 1e9;  // a price above any coin total the counters show
// A welcome-back rate per whole minute or hour away: a day away at this much a
// minute still fits the reward's 32 bits.
constexpr double kMostWelcomeRate = 1e6;

const std::array<Table, 17>& Tables() {
  using F = GameFormula;
  WelcomeBackRates& w = WelcomeBack::rates;
  // Built on the first call and kept, so positions and the references handed out stay valid for
  // the rest of the run.
  static const std::array<Table, 17> tables = {{
      {"workShopUnlock", std::span<int>(F::workShopUnlock), 1, kMostCoins},
      {"petShopUnlock", std::span<int>(F::petShopUnlock), 1, kMostCoins},
      {"momentUnlock", std::span<int>(F::momentUnlock), 1, kMostCoins},
      {"landUnlock", std::span<int>(F::landUnlock), 1, kMostCoins},
      {"petPrice", std::span<int>(F::petPrice), 1, kMostCoins},
      {"mineGenerateRate", std::span<float>(&F::mineGenerateRate, 1), 0, 1},
      {"diamondPlaneGenerateRate", std::span<float>(&F::diamondPlaneGenerateRate, 1), 0, 1},
      {"goldPlaneGenerateRate", std::span<float>(&F::goldPlaneGenerateRate, 1), 0, 1},
      {"magnetGenerateRate", std::span<float>(&F::magnetGenerateRate, 1), 0, 1},
      {"speedupGenerateRate", std::span<float>(&F::speedupGenerateRate, 1), 0, 1},
      {"adCircleTime", std::span<float>(F::adCircleTime), 1, 3600},
      {"welcomeBaseCoin", std::span<int>(&w.baseCoin, 1), 0, kMostWelcomeRate},
      {"welcomeCoinPerMinute", std::span<int>(&w.CoinPerMinut, 1), 0, kMostWelcomeRate},
      {"welcomeCoinPerHour", std::span<int>(&w.CoinPerHour, 1), 0, kMostWelcomeRate},
      {"welcomeBaseGem", std::span<int>(&w.baseGemmer, 1), 0, kMostWelcomeRate},
      {"welcomeGemPerMinute", std::span<int>(&w.GemmerPerMinut, 1), 0, kMostWelcomeRate},
      {"welcomeGemPerHour", std::span<int>(&w.GemmerPerHour, 1), 0, kMostWelcomeRate},
  }};
  return tables;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A value for table `t`, or the reason it cannot be one.
bool ReadValue(const Table& t, const nlohmann::json& v, const std::string& where, double& out, std::string& error) {
  if (!v.is_number()) {
    error = where + " is not a number";
    return false;
  }
  // The JSON type decides, not the value: 600 passes for an int table and 600.0 does not. A float
  // table takes both.
  if (t.whole() && !v.is_number_integer()) {
    error = where + " must be a whole number";
    return false;
  }
  out = v.get<double>();
  // Both ends of the range are allowed, so a price of 1 passes and 0 is refused.
  if (!std::isfinite(out) || out < t.min || out > t.max) {
    error =
        where + " is " + v.dump() + ", outside " + nlohmann::json(t.min).dump() + ".." + nlohmann::json(t.max).dump();
    return false;
  }
  return true;
}

// An index written as a JSON object key: decimal digits only, inside the table.
bool ReadIndex(const Table& t, const std::string& key, size_t& out) {
  // With at most three digits, stoul can neither throw nor overflow. Signs, spaces and points are
  // refused, but leading zeros pass, so "01" and "1" name the same entry.
  if (key.empty() || key.size() > 3 || key.find_first_not_of("0123456789") != std::string::npos) return false;
  out = static_cast<size_t>(std::stoul(key));
  return out < t.size();
}

}  // namespace

std::vector<std::string> Tuning::TableNames() {
  std::vector<std::string> names;
  for (const Table& t : Tables()) names.emplace_back(t.name);
  return names;
}

std::optional<Tuning> Tuning::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text, error);
}

std::optional<Tuning> Tuning::Parse(const std::string& text, std::string& error) {
  // The last argument turns exceptions off: bad text, an empty file included, comes back as a
  // discarded value.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = doc.is_discarded() ? "not a JSON document" : "not a JSON object of tuning tables";
    return std::nullopt;
  }
  Tuning tuning;
  const auto& tables = Tables();
  for (const auto& [key, value] : doc.items()) {
    size_t ti = 0;
    while (ti < tables.size() && tables[ti].name != key) ++ti;
    if (ti == tables.size()) {
      error = "unknown tuning table " + Quoted(key);
      return std::nullopt;
    }
    const Table& t = tables[ti];
    // Checks one value and queues it under table position ti. Nothing reaches the game here, so a
    // failure at a later entry only drops the local list.
    auto add = [&](size_t index, const nlohmann::json& v, const std::string& where) {
      double d = 0;
      if (!ReadValue(t, v, where, d, error)) return false;
      tuning.values_.push_back({ti, index, d});
      return true;
    };
    // A one-value table takes the bare number; an array such as [0.1] fails in ReadValue as not a
    // number.
    if (t.size() == 1) {
      if (!add(0, value, key)) return std::nullopt;
    } else if (value.is_array()) {
      if (value.size() != t.size()) {
        error = key + " needs " + std::to_string(t.size()) + " values, not " + std::to_string(value.size());
        return std::nullopt;
      }
      for (size_t i = 0; i < value.size(); ++i)
        if (!add(i, value[i], key + "[" + std::to_string(i) + "]")) return std::nullopt;
    } else if (value.is_object()) {
      // Entries left out keep their current values, and an empty object changes nothing.
      for (const auto& [indexText, v] : value.items()) {
        size_t i = 0;
        if (!ReadIndex(t, indexText, i)) {
          error = key + " has no entry " + Quoted(indexText) + " (0.." + std::to_string(t.size() - 1) + ")";
          return std::nullopt;
        }
        if (!add(i, v, key + "[" + indexText + "]")) return std::nullopt;
      }
    } else {
      error = key + " takes an array of " + std::to_string(t.size()) + " values or an object of index to value";
      return std::nullopt;
    }
  }
  // What differs from the values in force now, for the report.
  for (size_t ti = 0; ti < tables.size(); ++ti) {
    const Table& t = tables[ti];
    std::vector<double> now(t.size());
    for (size_t i = 0; i < t.size(); ++i) now[i] = t.Get(i);
    bool changed = false;
    // Plays the queued values over a copy of the current ones. Chances are rounded to float first:
    // a table holding 0.1f reads back as 0.10000000149011612, so comparing it with the file's 0.1
    // would report a change where there is none.
    for (const Change& c : tuning.values_) {
      if (c.table != ti) continue;
      // The stored value is what the table's type keeps (a float chance).
      const double kept = t.whole() ? c.value : static_cast<double>(static_cast<float>(c.value));
      changed |= kept != now[c.index];
      now[c.index] = kept;
    }
    if (!changed) continue;
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    // Shows the whole table, untouched entries included. Whole values go through int64_t so that
    // they print as 600, not 600.0.
    for (double v : now)
      shown.push_back(t.whole() ? nlohmann::ordered_json(static_cast<int64_t>(v)) : nlohmann::ordered_json(v));
    tuning.changes_[std::string(t.name)] = t.size() == 1 ? shown[0] : shown;
  }
  return tuning;
}

void Tuning::Apply() {
  if (applied_) return;
  applied_ = true;
  const auto& tables = Tables();
  for (const Change& c : values_) {
    // The old value has to be read before Set overwrites it.
    saved_.push_back({c.table, c.index, tables[c.table].Get(c.index)});
    tables[c.table].Set(c.index, c.value);
  }
}

Tuning::~Tuning() {
  if (!applied_) return;
  const auto& tables = Tables();
  // Goes backwards because one entry can be queued twice. With 500 in force, "01": 600 and "1":
  // 700 save 500 and then 600; undoing 600 first and 500 last ends at 500, while the forward order
  // would leave 600.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) tables[it->table].Set(it->index, it->value);
}

Tuning::Tuning(Tuning&& other) noexcept
    : values_(std::move(other.values_)),
      saved_(std::move(other.saved_)),
      applied_(other.applied_),
      changes_(std::move(other.changes_)) {
  // The duty to restore moves along with saved_, so the source's destructor must find nothing to
  // undo.
  other.applied_ = false;
}

}  // namespace zv::app
