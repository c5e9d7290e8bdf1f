/*
 * Turns the preference store into one checksummed JSON text and back. Export writes the entries
 * and wraps them with format, version and checksum. Import hands the text to Check, which builds a
 * separate list of entries, writes that list again through the same WriteEntries to compare
 * checksums, and tries the saved documents with their own readers. The store is touched only after
 * all of this has passed, by one ReplaceAll.
 */
#include "game/data/SaveTransfer.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

#include "game/core/SaveReader.h"
#include "game/core/SaveWriter.h"
#include "game/data/LandDataJson.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/data/UserDataJson.h"
#include "game/data/WorkerDataAsset.h"
#include "game/pets/PetBaseDataAsset.h"

namespace zv {
namespace {

// Export and Check both depend on this giving the same bytes for the same entries: a change to the
// member order or layout here makes files exported earlier fail their checksum.
void WriteEntries(const std::vector<PreferenceStore::Entry>& entries, std::string& out) {
  SaveWriter w(out);
  w.BeginArray();
  for (const PreferenceStore::Entry& e : entries) {
    w.BeginObject();
    w.Key("key").String(e.key);
    if (e.integer)
      w.Key("int").Int(*e.integer);
    else
      w.Key("text").String(e.text);
    w.EndObject();
  }
  w.EndArray();
}

// Whether today's readers take `text`, the value of the document `key`, as it
// is: a file the game wrote never needs a repair.
bool DocumentReads(const std::string& key, const std::string& text, std::string& why) {
  // A new reader for each document, so that the repair count and the reason name only this
  // document's repairs.
  SaveReader reader;
  bool read = true;
  if (key == Profile::SAVE_NAME) {
    // Only whether a record comes out matters; the record itself is dropped at once, and the entry
    // keeps its original text.
    read = UserDataJson::Read(text, PetBaseDataAsset::Shared().get(), reader) != nullptr;
  } else if (key == LandProfile::SAVE_NAME) {
    read = LandDataJson::Read(text, *WorkerDataAsset::Load(), reader) != nullptr;
  } else {
    return true;  // backups and settings: kept as they are
  }
  if (!read) {
    why = "the saved document \"" + key + "\" cannot be read";
    return false;
  }
  if (reader.repairCount() > 0) {
    why = "the saved document \"" + key + "\" holds values no game writes (" + reader.repairs().front() + ")";
    return false;
  }
  return true;
}

}  // namespace

// Folds in one byte at a time, xor before multiply, with the product wrapping modulo 2^64.
// Changing the order or either constant would refuse every file exported so far.
std::string SaveTransfer::Checksum(std::string_view entriesJson) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : entriesJson) {
    // Through unsigned char, since a plain char may be signed: byte 0xE9 would then widen to
    // 0xFFFFFFFFFFFFFFE9 and change the upper bits too, giving another checksum on such platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  // Sixteen digits and the closing zero; the format pads with zeros on the left, so the length is
  // the same for a small value.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

std::string SaveTransfer::Export(PreferenceStore& store) {
  std::string entries;
  WriteEntries(store.Entries(), entries);
  // The entries go in as they were written, so that the checksum is of these very bytes.
  return std::string("{\"format\":\"") + kFormat + "\",\"version\":" + std::to_string(kVersion) +
         ",\"entries\":" + entries + ",\"checksum\":\"" + Checksum(entries) + "\"}\n";
}

// Runs from the cheapest test to the dearest and stops at the first failure, with `why` set at
// each refusal. On success `why` is left as the caller passed it.
std::optional<std::vector<PreferenceStore::Entry>> SaveTransfer::Check(std::string_view text, std::string& why) {
  using Json = SaveReader::Json;
  // Measured before parsing, so that an oversized file costs no parse; exactly kMaxFileBytes still
  // passes.
  if (text.size() > kMaxFileBytes) {
    why = "the file is larger than any saved game";
    return std::nullopt;
  }
  const std::optional<Json> doc = SaveReader::Parse(text);
  if (!doc || !doc->is_object()) {
    why = "the file is not a saved game (not a JSON object; cut short?)";
    return std::nullopt;
  }
  const Json* format = SaveReader::Member(*doc, "format");
  if (!format || !format->is_string() || format->get<std::string>() != kFormat) {
    why = "the file is not a saved game of this game";
    return std::nullopt;
  }
  const Json* version = SaveReader::Member(*doc, "version");
  // Equality, not a minimum: an older version is refused just as a newer one is. The number must
  // also be written as an integer, so 1.0 does not pass.
  if (!version || !version->is_number_integer() || version->get<int64_t>() != kVersion) {
    why = "the saved game's format version is not " + std::to_string(kVersion);
    return std::nullopt;
  }
  const Json* list = SaveReader::Member(*doc, "entries");
  const Json* checksum = SaveReader::Member(*doc, "checksum");
  if (!list || !list->is_array() || !checksum || !checksum->is_string()) {
    why = "the saved game has no entries or no checksum";
    return std::nullopt;
  }
  std::vector<PreferenceStore::Entry> entries;
  for (const Json& item : *list) {
    const Json* key = SaveReader::Member(item, "key");
    const Json* integer = SaveReader::Member(item, "int");
    const Json* textValue = SaveReader::Member(item, "text");
    // The last comparison is true when "int" and "text" are both there or both absent, so an entry
    // gets through with exactly one of them.
    if (!key || !key->is_string() || key->get_ref<const std::string&>().empty() ||
        key->get_ref<const std::string&>().size() > kMaxKeyBytes || (integer != nullptr) == (textValue != nullptr)) {
      why = "an entry of the saved game is not a key with one value";
      return std::nullopt;
    }
    PreferenceStore::Entry e;
    e.key = key->get<std::string>();
    if (integer) {
      // Compared as 64 bits before the cast below: 2147483648 is refused here instead of being
      // narrowed to a different int.
      if (!integer->is_number_integer() || integer->get<int64_t>() < std::numeric_limits<int>::min() ||
          integer->get<int64_t>() > std::numeric_limits<int>::max()) {
        why = "the entry \"" + e.key + "\" is not a whole number in range";
        return std::nullopt;
      }
      e.integer = static_cast<int>(integer->get<int64_t>());
    } else if (textValue->is_string()) {
      e.text = textValue->get<std::string>();
    } else {
      why = "the entry \"" + e.key + "\" is not a text";
      return std::nullopt;
    }
    // Each key must be strictly greater than the one before: "a", "b" passes, "b", "a" and "a",
    // "a" do not. Comparing neighbours is therefore enough to rule out a repeated key anywhere in
    // the list.
    if (!entries.empty() && entries.back().key >= e.key) {
      why = "the entries of the saved game are not in order (or repeat a key)";
      return std::nullopt;
    }
    entries.push_back(std::move(e));
  }
  // Written again as the game writes them: any edit, even of white space inside
  // a value, changes these bytes and so the checksum.
  std::string written;
  WriteEntries(entries, written);
  if (Checksum(written) != checksum->get<std::string>()) {
    why = "the checksum does not match (the file was changed or damaged)";
    return std::nullopt;
  }
  // Integer entries need no reader. For the texts, DocumentReads fills in `why` itself.
  for (const PreferenceStore::Entry& e : entries)
    if (!e.integer && !DocumentReads(e.key, e.text, why)) return std::nullopt;
  return entries;
}

bool SaveTransfer::Import(PreferenceStore& store, std::string_view text, std::string& why) {
  // Check works on its own list, so a refusal here leaves the store untouched.
  std::optional<std::vector<PreferenceStore::Entry>> entries = Check(text, why);
  if (!entries) return false;
  if (!store.ReplaceAll(*entries)) {
    why = "the saved game could not be written (see the log); nothing changed";
    return false;
  }
  return true;
}

}  // namespace zv
