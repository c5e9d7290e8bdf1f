#pragma once
// LandProfile: the saved state of every land (LandDataList), loaded from the
// preference entry "landdatas.dat" when the instance is made and written back
// whole after every change (once a frame however many changes it had:
// SavedDocument). A land's record is made the first time anything
// asks for it, with its four workers copied from the worker catalogue.
#include <memory>
#include <vector>

#include "engine/storage/SavedDocument.h"
#include "game/core/Singleton.h"
#include "game/data/LandDataList.h"
#include "game/data/WorkerDataAsset.h"

namespace zv {

class LandProfile : public Singleton<LandProfile>, public SavedDocument {
 public:
  static constexpr const char* SAVE_NAME = "landdatas.dat";
  // Where an unreadable "landdatas.dat" is kept before the first save replaces it.
  static constexpr const char* UNREADABLE_NAME = "landdatas.dat.unreadable";
  static constexpr const char* REPAIRED_NAME = "landdatas.dat.repaired";  // the text as it was before a repaired read

  LandDataList data;                                 // owned for the run
  std::shared_ptr<WorkerDataAsset> workerDataAsset;  // never null after Awake

  void Awake() override;
  void OnDestroy() override;
  void WriteDocument(std::string& text) const override;

  // The record of `landIdx` (0..7); made, appended and saved when there is none.
  LandData& FindOrAddLandData(int landIdx);
  // Coins still owed at unlock site `type` (0..3); a price not fixed yet is
  // fixed from the price table first, and saved.
  int GetUnlockRemain(int landIdx, int type);
  void SetUnlockRemain(int landIdx, int type, int value);
  int GetMonumentRemain(int landIdx);
  void SetMonumentRemain(int landIdx, int value);
  std::vector<WorkerData>& GetWorkerDatas(int landIdx);
  // Files the whole document with the store, written at the end of the frame
  // (a failure is logged there, and the records in memory stay authoritative).
  void SaveData();

  // SaveData on the running instance; nothing once the game is shutting down.
  static void SaveIfRunning();
  // Deletes "landdatas.dat" in the data folder and every entry of the
  // preference store. A maintenance operation: no part of the game calls it.
  static void ClearLandDatas();
};

}  // namespace zv
