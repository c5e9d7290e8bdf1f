#pragma once
// WorkerDataAsset: the worker catalogue, authored in
// "DataAssets/WorkerDataAsset": four workers per land in land order (entries
// 4i .. 4i+3 belong to land i). A new land record starts with copies of its four.
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/WorkerData.h"

namespace zv {

class WorkerDataAsset {
 public:
  static constexpr const char* kResourcePath = "DataAssets/WorkerDataAsset";
  static constexpr int kWorkersPerLand = 4;

  std::vector<WorkerData> workerDatas;

  // Copies of land `landIdx`'s four workers with _landIdx set to the land, or
  // four blank workers of that land when the catalogue has no such entries.
  std::vector<WorkerData> GetWorkerDatasWithLandIdx(int landIdx) const;

  // The catalogue from its resource path; an empty one (and an error line) when missing.
  static std::shared_ptr<WorkerDataAsset> Load();
  // Reads a catalogue document; entries that cannot be read become blank workers.
  static std::shared_ptr<WorkerDataAsset> FromJson(std::string_view text);
};

}  // namespace zv
