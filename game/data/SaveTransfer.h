#pragma once
// SaveTransfer: the whole saved game as one JSON file a player can carry to a
// new phone. An export holds every entry of the preference store, a format
// version and a checksum:
//   {"format":"zorvalune-save","version":1,"entries":[{"key":"GameStartNum","int":4},
//    {"key":"user.dat","text":"{...}"}, ...],"checksum":"<16 hex digits>"}
// An import checks all of it (format, version, checksum, sizes, and every saved
// document read by today's readers without a single repair) before anything is
// changed, then replaces the whole store in one transaction, or refuses with a
// one-line reason and changes nothing.
//
// The checksum (64-bit FNV-1a of the entries as written) catches a file cut
// short or edited by hand; it is no signature. What protects the game from a
// hostile file is the check of every document by the readers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceStore.h"

namespace zv {

class SaveTransfer {
 public:
  static constexpr const char* kFormat = "zorvalune-save";
  static constexpr int kVersion = 1;
  // A saved game is some kilobytes; a file far larger is not one.
  static constexpr size_t kMaxFileBytes = 16u << 20;
  static constexpr size_t kMaxKeyBytes = 256;

  // The export of every entry of `store`.
  static std::string Export(PreferenceStore& store);

  // The entries of an export, or none with `why` (one line) when it must be refused.
  static std::optional<std::vector<PreferenceStore::Entry>> Check(std::string_view text, std::string& why);

  // Checks `text`, then replaces every entry of `store` with its entries in one
  // transaction. False with `why` when refused or when the store could not;
  // the store is then as it was.
  static bool Import(PreferenceStore& store, std::string_view text, std::string& why);

  // The checksum of the "entries" array as written (lower-case hex).
  static std::string Checksum(std::string_view entriesJson);
};

}  // namespace zv
