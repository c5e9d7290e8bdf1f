#pragma once
// PlayerPrefs: the preference store as game code sees it, a static API over the
// store the program opened at start-up (PreferenceStore::OpenDirectory, then Use).
// Every set is committed before it returns.
//
// When no store was put in use, a store in memory stands in, and it starts over
// with every new Runtime: a test that makes its own runtime gets an empty store
// unless it put one in use (PreferenceStore::OpenInMemory) to outlive runtimes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace zv {

class PlayerPrefs {
 public:
  // Puts `store` in use for every later call; null goes back to the stand-in.
  static void Use(std::shared_ptr<PreferenceStore> store);
  // The store in use.
  static PreferenceStore& Store();

  // The integer under `key`, or `defaultValue` when absent (or a text).
  static int GetInt(std::string_view key, int defaultValue = 0);
  // Stores and commits; false when the store failed (it logs a line).
  static bool SetInt(std::string_view key, int value);
  // The text under `key`, or `defaultValue` when absent (or an integer).
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  // Any value under `key` as text (bytes as they are, a number in decimal); none when absent.
  static std::optional<std::string> GetAnyAsText(std::string_view key);
  static bool SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  // Removes every entry.
  static bool DeleteAll();
};

}  // namespace zv
