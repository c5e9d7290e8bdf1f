// The reader of "landdatas.dat" on any bytes.
#include <cstdint>

#include "engine/core/Debug.h"
#include "fuzz/RoundTrip.h"
#include "game/data/LandDataJson.h"

// Takes each fuzzer input as land data text and puts it through the round-trip check, which traps
// on a mismatch; input read as null simply passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zv;
  // Static, so this runs on the first input only and later inputs share one catalogue.
  static const auto workers = [] {
    Debug::SetLogEnabled(false);
    return WorkerDataAsset::Load();  // the catalogue the game ships
  }();
  fuzz::CheckRoundTrip(
      std::string_view(reinterpret_cast<const char*>(data), size),
      [&](std::string_view text, SaveReader& reader) { return LandDataJson::Read(text, *workers, reader); },
      [](const LandDataList& lands) { return LandDataJson::Write(lands); });
  return 0;
}
