#pragma once
// Tuning files (--tuning FILE): a designer's changes to the game's prices,
// chances and boost times for one run, so that a balance run can be compared
// with the same seeds played at the shipped values.
//
// The file is a JSON object whose keys name tuning tables of GameFormula; a
// table of one value takes a number, a table per land (or per boost) takes an
// array of all its values or an object of index to value:
//   {"landUnlock": {"1": 600}, "goldPlaneGenerateRate": 0.1}
// The file comes from outside, so it is read strictly: an unknown key, a value
// of the wrong kind, a fraction where a whole number belongs, an index outside
// the table or a value outside its range rejects the whole file, and nothing
// changes.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zv::app {

class Tuning {
 public:
  // Reads `path`; nullopt with the reason in `error` when it cannot be used.
  static std::optional<Tuning> Load(const std::string& path, std::string& error);
  // Reads the text of a tuning file.
  static std::optional<Tuning> Parse(const std::string& text, std::string& error);

  // Puts the values into GameFormula's tables until this object goes (the
  // values they had are put back then, so that one run's tuning does not
  // outlive it in a test's process).
  void Apply();
  ~Tuning();
  Tuning(Tuning&&) noexcept;
  Tuning(const Tuning&) = delete;
  Tuning& operator=(const Tuning&) = delete;
  Tuning& operator=(Tuning&&) = delete;

  // The values that differ from the shipped ones, as the report shows them:
  // table name to its value (a number, or the whole table as an array).
  const nlohmann::ordered_json& changes() const { return changes_; }

  // Every table a file may name, in the order README lists them.
  static std::vector<std::string> TableNames();

 private:
  Tuning() = default;
  struct Change {
    size_t table;  // index into the list of tables
    size_t index;
    double value;
  };
  std::vector<Change> values_;
  std::vector<Change> saved_;  // the values before Apply, put back at the end
  bool applied_ = false;
  nlohmann::ordered_json changes_ = nlohmann::ordered_json::object();
};

}  // namespace zv::app
