#pragma once
// The saved document "landdatas.dat": every land's record as one JSON object,
// no extra white space, members in this order:
// {"landDatas":[{"landIdx":0,"_depth":0,"_tileIds":[],"unlockRemain":[-1,-1,-1,-1],
//   "monumentRemain":-1,"workerDatas":[{"_landIdx":0,"name":"...","description":"...",
//   "_level":0,"_isBuildStone":false,"_hired":false},...],"treasureDepth":-1,"treasureIdx":-1},...]}
#include <memory>
#include <string>
#include <string_view>

#include "game/core/SaveReader.h"
#include "game/core/SaveWriter.h"
#include "game/data/LandDataList.h"
#include "game/data/WorkerDataAsset.h"

namespace zv {

class LandDataJson {
 public:
  // The document into `out` (its capacity is reused).
  static void Write(const LandDataList& list, std::string& out);
  static std::string Write(const LandDataList& list);

  // Reads a document tolerantly: missing members keep their defaults, other
  // members are ignored. A record whose landIdx is missing, outside 0..7 or
  // repeated is dropped; depth reads as 0..LandData::kMaxDepth; tile ids outside
  // 0..24 and repeated ids are dropped; unlockRemain takes its first four values
  // (missing ones -1), values below -1 read as -1; a land has exactly its four
  // workers, missing members and missing workers coming from the catalogue.
  // Null when the text is not a JSON object at all. Repairs are noted in `reader`.
  static std::unique_ptr<LandDataList> Read(std::string_view text, const WorkerDataAsset& catalogue,
                                            SaveReader& reader);

  static void WriteWorker(const WorkerData& worker, SaveWriter& w);
  // Reads a worker object over `worker` (level 0..WorkerData::kMaxLevel).
  static void ReadWorker(const SaveReader::Json& obj, SaveReader& reader, WorkerData& worker);
};

}  // namespace zv
