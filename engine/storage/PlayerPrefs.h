#pragma once
// PlayerPrefs: the preference store as game code sees it, a static API over the
// store the program opened at start-up (PreferenceStore::OpenDirectory, then Use).
// Every set is committed before it returns, unless a SaveTogether groups it with others.
// A SavedDocument's changes are committed once, at the end of the frame's steps
// (FrameEndCommit): a killed process keeps every change of every finished frame.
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

  // Files a change of `doc` under `key` with the store in use, to be written
  // when the current runtime's frame ends (at once when no runtime runs, or
  // once it has sent its quit notice).
  static void SaveAtFrameEnd(std::string_view key, SavedDocument& doc);
  // Writes the filed changes of the store in use, when there is one.
  static bool WriteChanged();

  // For its lifetime, the sets made on the store in use commit together when it
  // ends (coins and what they bought, in two documents), so that a stop in
  // between keeps all of them or none.
  class SaveTogether {
   public:
    SaveTogether() : store_(Store()) { store_.BeginGroup(); }
    ~SaveTogether() { store_.EndGroup(); }
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;

   private:
    PreferenceStore& store_;
  };
};

}  // namespace zv
