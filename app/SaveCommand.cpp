#include "app/SaveCommand.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/FileText.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/SaveTransfer.h"

namespace zv::app {
namespace {
namespace fs = std::filesystem;

// Writes `text` to `path` through a file beside it, so that `path` is never half written.
bool WriteWhole(const fs::path& path, const std::string& text) {
  const fs::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(part, path, ec);
  if (ec) fs::remove(part, ec);
  return !ec;
}

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  return stamp;
}

int Fail(int code, const std::string& why) {
  std::cerr << "zorvalune: " << why << "\n";
  return code;
}
}  // namespace

int RunSaveCommand(const Options& o) {
  const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return Fail(1, "cannot create the data directory " + dataDir + ": " + ec.message());
  // A file that is refused must change nothing: it is read and checked before the store opens.
  std::optional<std::string> incoming;
  if (!o.importSave.empty()) {
    std::string why;
    incoming = FileText::Read(o.importSave, why, SaveTransfer::kMaxFileBytes);
    if (!incoming) return Fail(2, "cannot import " + o.importSave + ": " + why);
    std::optional<std::vector<PreferenceStore::Entry>> checked = SaveTransfer::Check(*incoming, why);
    if (!checked) return Fail(2, "refused to import " + o.importSave + ": " + why + "; the saved game is unchanged");
  }
  PreferenceStore::OpenResult prefs = PreferenceStore::OpenDirectory(dataDir);
  if (!prefs.store) return Fail(1, prefs.error);
  PreferenceStore& store = *prefs.store;

  if (!o.exportSave.empty() && !WriteWhole(o.exportSave, SaveTransfer::Export(store)))
    return Fail(1, "cannot write " + o.exportSave);
  if (incoming) {
    // The save being replaced is kept beside the store, as an export of its own.
    const fs::path kept = fs::path(dataDir) / ("prefs.before-import-" + Stamp() + ".json");
    if (!WriteWhole(kept, SaveTransfer::Export(store)))
      return Fail(1, "cannot keep the current saved game in " + kept.string() + "; nothing imported");
    std::string why;
    if (!SaveTransfer::Import(store, *incoming, why)) return Fail(1, "cannot import " + o.importSave + ": " + why);
    std::cerr << "zorvalune: imported " << o.importSave << "; the saved game it replaced is in " << kept.string()
              << "\n";
  }
  return 0;
}

}  // namespace zv::app
