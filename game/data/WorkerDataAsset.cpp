/*
 * Loads the worker catalogue from its JSON resource and hands out each land's block of workers by
 * position. Load passes the text to FromJson, and both return an asset even on failure, then with
 * an empty list, for which GetWorkerDatasWithLandIdx gives blank workers.
 */
#include "game/data/WorkerDataAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "game/data/LandDataJson.h"

namespace zv {

std::vector<WorkerData> WorkerDataAsset::GetWorkerDatasWithLandIdx(int landIdx) const {
  std::vector<WorkerData> list(kWorkersPerLand);
  const long first = static_cast<long>(kWorkersPerLand) * landIdx;
  // The whole block must exist: with 8 entries, land 1 starts at 4 and 4 + 3 < 8 holds, while land
  // 2 starts at 8 and gets blanks.
  const bool authored = first >= 0 && first + kWorkersPerLand - 1 < static_cast<long>(workerDatas.size());
  for (int i = 0; i < kWorkersPerLand; ++i) {
    if (authored) list[i] = workerDatas[static_cast<size_t>(first + i)].copy();
    list[i]._landIdx = landIdx;
  }
  return list;
}

std::shared_ptr<WorkerDataAsset> WorkerDataAsset::FromJson(std::string_view text) {
  auto asset = std::make_shared<WorkerDataAsset>();
  const std::optional<SaveReader::Json> doc = SaveReader::Parse(text);
  const SaveReader::Json* list = doc ? SaveReader::Member(*doc, "workerDatas") : nullptr;
  if (!list || !list->is_array()) {
    Debug::LogError("WorkerDataAsset: no list of workers in the catalogue");
    return asset;
  }
  SaveReader reader;
  for (const SaveReader::Json& w : *list) {
    // The blank worker is appended before it is read, so an unreadable entry still takes its place
    // and later lands keep their positions.
    LandDataJson::ReadWorker(w, reader, asset->workerDatas.emplace_back());
  }
  reader.LogRepairs(kResourcePath);
  return asset;
}

std::shared_ptr<WorkerDataAsset> WorkerDataAsset::Load() {
  const std::optional<std::string> text = Resources::LoadText(kResourcePath);
  return text ? FromJson(*text) : std::make_shared<WorkerDataAsset>();
}

}  // namespace zv
