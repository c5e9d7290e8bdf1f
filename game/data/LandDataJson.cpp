#include "game/data/LandDataJson.h"

#include <cmath>
#include <limits>

#include "game/data/GameFormula.h"

namespace zv {
namespace {
constexpr int kIntMax = std::numeric_limits<int>::max();

SaveJson WriteLand(const LandData& land) {
  SaveJson j = SaveJson::object();
  j["landIdx"] = land.landIdx;
  j["_depth"] = land._depth;
  j["_tileIds"] = land._tileIds;
  j["unlockRemain"] = land.unlockRemain;
  j["monumentRemain"] = land.monumentRemain;
  SaveJson& workers = j["workerDatas"] = SaveJson::array();
  for (const WorkerData& w : land.workerDatas) workers.push_back(LandDataJson::WriteWorker(w));
  j["treasureDepth"] = land.treasureDepth;
  j["treasureIdx"] = land.treasureIdx;
  return j;
}

void ReadTiles(const SaveReader::Json& tiles, SaveReader& reader, LandData& land) {
  if (!tiles.is_array()) {
    reader.Repair("_tileIds (not a list)");
    return;
  }
  for (const SaveReader::Json& t : tiles) {
    const double id = t.is_number() ? std::trunc(t.get<double>()) : -1.0;
    if (!(id >= 0 && id < LandData::kTileCount) || land.IsTileIdExist(static_cast<int>(id))) {
      reader.Repair("_tileIds (not a tile id 0..24, or dug twice)");
      continue;
    }
    land._tileIds.push_back(static_cast<int>(id));
  }
}

void ReadUnlockRemain(const SaveReader::Json& remain, SaveReader& reader, LandData& land) {
  if (!remain.is_array()) {
    reader.Repair("unlockRemain (not a list)");
    return;
  }
  if (remain.size() != land.unlockRemain.size()) reader.Repair("unlockRemain (not four values)");
  for (size_t i = 0; i < remain.size() && i < land.unlockRemain.size(); ++i)
    if (std::optional<int> v = reader.IntValue(remain[i], -1, kIntMax, "unlockRemain")) land.unlockRemain[i] = *v;
}

void ReadWorkers(const SaveReader::Json& workers, SaveReader& reader, LandData& land) {
  if (!workers.is_array()) {
    reader.Repair("workerDatas (not a list)");
    return;
  }
  if (workers.size() != land.workerDatas.size()) reader.Repair("workerDatas (not four workers)");
  for (size_t i = 0; i < workers.size() && i < land.workerDatas.size(); ++i) {
    if (!workers[i].is_object()) {
      reader.Repair("workerDatas (not an object)");
      continue;
    }
    WorkerData& w = land.workerDatas[i];
    LandDataJson::ReadWorker(workers[i], reader, w);
    if (w._landIdx != land.landIdx) {
      reader.Repair("_landIdx (not the worker's land)");
      w._landIdx = land.landIdx;
    }
  }
}

// One land record, or null when it has no usable land index.
std::unique_ptr<LandData> ReadLand(const SaveReader::Json& obj, const WorkerDataAsset& catalogue,
                                   SaveReader& reader) {
  const SaveReader::Json* idx = SaveReader::Member(obj, "landIdx");
  const double n = idx && idx->is_number() ? idx->get<double>() : -1.0;
  if (!(n >= 0 && n < GameFormula::kLandCount)) {
    reader.Repair("landIdx (missing, or not a land 0..7)");
    return nullptr;
  }
  auto land = std::make_unique<LandData>();
  land->landIdx = static_cast<int>(n);
  land->workerDatas = catalogue.GetWorkerDatasWithLandIdx(land->landIdx);
  reader.ReadInt(obj, "_depth", land->_depth, 0, LandData::kMaxDepth);
  if (const SaveReader::Json* tiles = SaveReader::Member(obj, "_tileIds")) ReadTiles(*tiles, reader, *land);
  if (const SaveReader::Json* remain = SaveReader::Member(obj, "unlockRemain")) ReadUnlockRemain(*remain, reader, *land);
  reader.ReadInt(obj, "monumentRemain", land->monumentRemain, -1, kIntMax);
  if (const SaveReader::Json* workers = SaveReader::Member(obj, "workerDatas")) ReadWorkers(*workers, reader, *land);
  reader.ReadInt(obj, "treasureDepth", land->treasureDepth, -1, LandData::kMaxTreasureDepth);
  reader.ReadInt(obj, "treasureIdx", land->treasureIdx, -1, kIntMax);
  return land;
}
}  // namespace

SaveJson LandDataJson::WriteWorker(const WorkerData& worker) {
  SaveJson j = SaveJson::object();
  j["_landIdx"] = worker._landIdx;
  j["name"] = worker.name;
  j["description"] = worker.description;
  j["_level"] = worker._level;
  j["_isBuildStone"] = worker._isBuildStone;
  j["_hired"] = worker._hired;
  return j;
}

void LandDataJson::ReadWorker(const SaveReader::Json& obj, SaveReader& reader, WorkerData& worker) {
  reader.ReadInt(obj, "_landIdx", worker._landIdx, 0, GameFormula::kLandCount - 1);
  reader.ReadString(obj, "name", worker.name);
  reader.ReadString(obj, "description", worker.description);
  reader.ReadInt(obj, "_level", worker._level, 0, WorkerData::kMaxLevel);
  reader.ReadBool(obj, "_isBuildStone", worker._isBuildStone);
  reader.ReadBool(obj, "_hired", worker._hired);
}

SaveJson LandDataJson::ToJson(const LandDataList& list) {
  SaveJson j = SaveJson::object();
  SaveJson& lands = j["landDatas"] = SaveJson::array();
  for (const auto& land : list.landDatas) lands.push_back(WriteLand(*land));
  return j;
}

std::string LandDataJson::Write(const LandDataList& list) { return ToJson(list).dump(); }

std::unique_ptr<LandDataList> LandDataJson::Read(std::string_view text, const WorkerDataAsset& catalogue,
                                                 SaveReader& reader) {
  const std::optional<SaveReader::Json> doc = SaveReader::Parse(text);
  if (!doc || !doc->is_object()) return nullptr;
  auto list = std::make_unique<LandDataList>();
  const SaveReader::Json* lands = SaveReader::Member(*doc, "landDatas");
  if (!lands) return list;
  if (!lands->is_array()) {
    reader.Repair("landDatas (not a list)");
    return list;
  }
  for (const SaveReader::Json& obj : *lands) {
    std::unique_ptr<LandData> land = ReadLand(obj, catalogue, reader);
    if (!land) continue;
    if (list->Find(land->landIdx)) {
      reader.Repair("landIdx (a land saved twice; the first record is kept)");
      continue;
    }
    list->landDatas.push_back(std::move(land));
  }
  return list;
}

}  // namespace zv
