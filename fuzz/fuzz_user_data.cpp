// The reader of "user.dat" on any bytes.
#include <cstdint>

#include "engine/core/Debug.h"
#include "fuzz/RoundTrip.h"
#include "game/data/UserDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zv;
  // Built on the first input and kept for later ones, so the catalogue is fetched once. Logging
  // goes off before that, and the static keeps alive what pets.get() hands to the reader.
  static const auto pets = [] {
    Debug::SetLogEnabled(false);
    return PetBaseDataAsset::Shared();  // the catalogue the game ships
  }();
  fuzz::CheckRoundTrip(
      std::string_view(reinterpret_cast<const char*>(data), size),
      [&](std::string_view text, SaveReader& reader) { return UserDataJson::Read(text, pets.get(), reader); },
      [](const UserData& record) { return UserDataJson::Write(record); });
  return 0;
}
