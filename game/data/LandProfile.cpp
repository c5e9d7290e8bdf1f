#include "game/data/LandProfile.h"

#include <cassert>
#include <filesystem>

#include "engine/storage/PlayerPrefs.h"
#include "game/data/GameFormula.h"
#include "game/data/LandDataJson.h"
#include "game/data/SaveBackup.h"

namespace zv {

void LandProfile::Awake() {
  // The catalogue comes first: it gives missing workers of a saved land their defaults.
  workerDataAsset = WorkerDataAsset::Load();
  // Whatever kind of value the key holds (bytes, a number: a hand edit or
  // another tool) is read as text, so that what cannot be read is kept.
  const std::optional<std::string> stored = PlayerPrefs::GetAnyAsText(SAVE_NAME);
  if (!stored) return;  // a new document reaches the store with the first change
  const std::string& text = *stored;
  SaveReader reader;
  std::unique_ptr<LandDataList> loaded = LandDataJson::Read(text, *workerDataAsset, reader);
  if (!loaded) {
    SaveBackup::KeepUnreadable(SAVE_NAME, UNREADABLE_NAME, text);
    return;
  }
  reader.LogRepairs(SAVE_NAME);
  if (reader.repairCount() > 0) SaveBackup::KeepBeforeRepair(SAVE_NAME, REPAIRED_NAME, text);
  data = std::move(*loaded);
}

void LandProfile::OnDestroy() {
  LeaveStore();  // a change of the last frame is written while the records still exist
  Singleton<LandProfile>::OnDestroy();
}

void LandProfile::WriteDocument(std::string& text) const { LandDataJson::Write(data, text); }

void LandProfile::SaveData() { SaveAtFrameEnd(SAVE_NAME); }  // a failure is logged by the store

void LandProfile::SaveIfRunning() {
  if (LandProfile* profile = Instance()) profile->SaveData();
}

LandData& LandProfile::FindOrAddLandData(int landIdx) {
  assert(landIdx >= 0 && landIdx < GameFormula::kLandCount && "land index must be 0..7");
  if (LandData* found = data.Find(landIdx)) return *found;
  auto land = std::make_unique<LandData>();
  land->landIdx = landIdx;
  land->workerDatas = workerDataAsset->GetWorkerDatasWithLandIdx(landIdx);
  LandData& added = *data.landDatas.emplace_back(std::move(land));
  SaveData();
  return added;
}

int LandProfile::GetUnlockRemain(int landIdx, int type) {
  assert(type >= 0 && type < 4 && "unlock type must be 0..3");
  if (type < 0 || type >= 4) return 0;
  LandData& land = FindOrAddLandData(landIdx);
  if (land.unlockRemain[type] < 0) {
    land.unlockRemain[type] = GameFormula::GetUnlockCost(landIdx, type);
    SaveData();
  }
  return land.unlockRemain[type];
}

void LandProfile::SetUnlockRemain(int landIdx, int type, int value) {
  assert(type >= 0 && type < 4 && "unlock type must be 0..3");
  if (type < 0 || type >= 4) return;
  FindOrAddLandData(landIdx).unlockRemain[type] = value;
  SaveData();
}

int LandProfile::GetMonumentRemain(int landIdx) { return FindOrAddLandData(landIdx).monumentRemain; }

void LandProfile::SetMonumentRemain(int landIdx, int value) {
  FindOrAddLandData(landIdx).monumentRemain = value;
  SaveData();
}

std::vector<WorkerData>& LandProfile::GetWorkerDatas(int landIdx) { return FindOrAddLandData(landIdx).workerDatas; }

void LandProfile::ClearLandDatas() {
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(Application::persistentDataPath()) / SAVE_NAME, ec);
  PlayerPrefs::DeleteAll();
}

}  // namespace zv
