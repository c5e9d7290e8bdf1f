/*
 * Converts the list of land records to JSON text and back. Writing appends members straight to the
 * caller's string, so the order of the calls is the order of the members in the document. Reading
 * parses the whole text first, then builds each land from defaults and the worker catalogue and
 * lays the saved members over them. Repairs collect in the SaveReader passed down through the
 * helpers; LandProfile checks their count afterwards to decide whether to keep the old text.
 */
#include "game/data/LandDataJson.h"

#include <cmath>
#include <limits>

#include "game/data/GameFormula.h"

namespace zv {
namespace {
constexpr int kIntMax = std::numeric_limits<int>::max();

void WriteInts(const int* values, size_t count, SaveWriter& w) {
  w.BeginArray();
  for (size_t i = 0; i < count; ++i) w.Int(values[i]);
  w.EndArray();
}

void WriteLand(const LandData& land, SaveWriter& w) {
  w.BeginObject();
  w.Key("landIdx").Int(land.landIdx);
  w.Key("_depth").Int(land._depth);
  // Key returns the writer, so the member name is written while the arguments are evaluated,
  // before WriteInts opens the array.
  WriteInts(land._tileIds.data(), land._tileIds.size(), w.Key("_tileIds"));
  WriteInts(land.unlockRemain.data(), land.unlockRemain.size(), w.Key("unlockRemain"));
  w.Key("monumentRemain").Int(land.monumentRemain);
  w.Key("workerDatas").BeginArray();
  for (const WorkerData& worker : land.workerDatas) LandDataJson::WriteWorker(worker, w);
  w.EndArray();
  w.Key("treasureDepth").Int(land.treasureDepth);
  w.Key("treasureIdx").Int(land.treasureIdx);
  // Only while a found treasure waits to be sold: records without one keep their text.
  if (land.foundTreasureIdx >= 0) w.Key("foundTreasureIdx").Int(land.foundTreasureIdx);
  w.EndObject();
}

void ReadTiles(const SaveReader::Json& tiles, SaveReader& reader, LandData& land) {
  if (!tiles.is_array()) {
    reader.Repair("_tileIds (not a list)");
    return;
  }
  for (const SaveReader::Json& t : tiles) {
    // The fraction is cut before the range test, so 24.9 counts as tile 24; anything but a number
    // becomes -1 and is dropped below.
    const double id = t.is_number() ? std::trunc(t.get<double>()) : -1.0;
    // The range is tested on the double because casting one outside int's range is undefined.
    // Repeats must go because IsTilesAllDiged counts entries: a doubled id would finish a layer
    // with a tile still undug.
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
  // A wrong length is noted but the usable values still count: from [5,6] the first two sites are
  // set and the last two keep -1.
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
  // The list already holds the catalogue's workers, so saved ones are matched by position; surplus
  // entries are ignored and absent ones leave the catalogue's worker as it is.
  for (size_t i = 0; i < workers.size() && i < land.workerDatas.size(); ++i) {
    if (!workers[i].is_object()) {
      reader.Repair("workerDatas (not an object)");
      continue;
    }
    WorkerData& w = land.workerDatas[i];
    LandDataJson::ReadWorker(workers[i], reader, w);
    // The enclosing land decides: a worker record naming another land is moved back to this one.
    if (w._landIdx != land.landIdx) {
      reader.Repair("_landIdx (not the worker's land)");
      w._landIdx = land.landIdx;
    }
  }
}

// One land record, or null when it has no usable land index.
std::unique_ptr<LandData> ReadLand(const SaveReader::Json& obj, const WorkerDataAsset& catalogue, SaveReader& reader) {
  const SaveReader::Json* idx = SaveReader::Member(obj, "landIdx");
  const double n = idx && idx->is_number() ? idx->get<double>() : -1.0;
  // The double is tested before the cast, so 7.9 reads as land 7 while -0.5 is refused. The
  // negated form also refuses not-a-number.
  if (!(n >= 0 && n < GameFormula::kLandCount)) {
    reader.Repair("landIdx (missing, or not a land 0..7)");
    return nullptr;
  }
  auto land = std::make_unique<LandData>();
  land->landIdx = static_cast<int>(n);
  // Must come before ReadWorkers, which overwrites workers already in the list and adds none.
  land->workerDatas = catalogue.GetWorkerDatasWithLandIdx(land->landIdx);
  reader.ReadInt(obj, "_depth", land->_depth, 0, LandData::kMaxDepth);
  if (const SaveReader::Json* tiles = SaveReader::Member(obj, "_tileIds")) ReadTiles(*tiles, reader, *land);
  if (const SaveReader::Json* remain = SaveReader::Member(obj, "unlockRemain"))
    ReadUnlockRemain(*remain, reader, *land);
  reader.ReadInt(obj, "monumentRemain", land->monumentRemain, -1, kIntMax);
  if (const SaveReader::Json* workers = SaveReader::Member(obj, "workerDatas")) ReadWorkers(*workers, reader, *land);
  reader.ReadInt(obj, "treasureDepth", land->treasureDepth, -1, LandData::kMaxTreasureDepth);
  reader.ReadInt(obj, "treasureIdx", land->treasureIdx, -1, kIntMax);
  reader.ReadInt(obj, "foundTreasureIdx", land->foundTreasureIdx, -1, kIntMax);
  return land;
}
}  // namespace

void LandDataJson::WriteWorker(const WorkerData& worker, SaveWriter& w) {
  w.BeginObject();
  w.Key("_landIdx").Int(worker._landIdx);
  w.Key("name").String(worker.name);
  w.Key("description").String(worker.description);
  w.Key("_level").Int(worker._level);
  w.Key("_isBuildStone").Bool(worker._isBuildStone);
  w.Key("_hired").Bool(worker._hired);
  w.EndObject();
}

void LandDataJson::ReadWorker(const SaveReader::Json& obj, SaveReader& reader, WorkerData& worker) {
  reader.ReadInt(obj, "_landIdx", worker._landIdx, 0, GameFormula::kLandCount - 1);
  reader.ReadString(obj, "name", worker.name);
  reader.ReadString(obj, "description", worker.description);
  reader.ReadInt(obj, "_level", worker._level, 0, WorkerData::kMaxLevel);
  reader.ReadBool(obj, "_isBuildStone", worker._isBuildStone);
  reader.ReadBool(obj, "_hired", worker._hired);
}

void LandDataJson::Write(const LandDataList& list, std::string& out) {
  SaveWriter w(out);
  w.BeginObject();
  w.Key("landDatas").BeginArray();
  for (const auto& land : list.landDatas) WriteLand(*land, w);
  w.EndArray();
  w.EndObject();
}

std::string LandDataJson::Write(const LandDataList& list) {
  std::string out;
  Write(list, out);
  return out;
}

std::unique_ptr<LandDataList> LandDataJson::Read(std::string_view text, const WorkerDataAsset& catalogue,
                                                 SaveReader& reader) {
  const std::optional<SaveReader::Json> doc = SaveReader::Parse(text);
  // Null and an empty list mean different things to LandProfile: null makes it keep the text as
  // unreadable, while an object without "landDatas" loads as a document with no lands.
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
    // Only accepted records are in the list, so a dropped one never blocks a later record of the
    // same land.
    if (list->Find(land->landIdx)) {
      reader.Repair("landIdx (a land saved twice; the first record is kept)");
      continue;
    }
    list->landDatas.push_back(std::move(land));
  }
  return list;
}

}  // namespace zv
