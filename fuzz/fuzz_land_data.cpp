// The reader of "landdatas.dat" on any bytes: it must not crash, and what it
// reads must write back to a document that reads again to the same text with
// nothing left to repair.
#include <cstdint>
#include <string_view>

#include "engine/core/Debug.h"
#include "game/data/LandDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zv;
  static const auto workers = [] {
    Debug::SetLogEnabled(false);
    return WorkerDataAsset::Load();  // the catalogue the game ships
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SaveReader reader;
  std::unique_ptr<LandDataList> lands = LandDataJson::Read(text, *workers, reader);
  if (!lands) return 0;
  const std::string written = LandDataJson::Write(*lands);
  SaveReader again;
  std::unique_ptr<LandDataList> reread = LandDataJson::Read(written, *workers, again);
  if (!reread || again.repairCount() != 0 || LandDataJson::Write(*reread) != written) __builtin_trap();
  return 0;
}
