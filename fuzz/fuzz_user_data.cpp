// The reader of "user.dat" on any bytes: it must not crash, and what it reads
// must write back to a document that reads again to the same text with nothing
// left to repair.
#include <cstdint>
#include <string_view>

#include "engine/core/Debug.h"
#include "game/data/UserDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zv;
  static const auto pets = [] {
    Debug::SetLogEnabled(false);
    return PetBaseDataAsset::Shared();  // the catalogue the game ships
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SaveReader reader;
  std::unique_ptr<UserData> record = UserDataJson::Read(text, pets.get(), reader);
  if (!record) return 0;
  const std::string written = UserDataJson::Write(*record);
  SaveReader again;
  std::unique_ptr<UserData> reread = UserDataJson::Read(written, pets.get(), again);
  if (!reread || again.repairCount() != 0 || UserDataJson::Write(*reread) != written) __builtin_trap();
  return 0;
}
