#pragma once
// LandDataList: the root of the land document "landdatas.dat": every land's
// record in the order the records were made (not by land index). Records are
// held by pointer so that a land's reference to its record stays valid as
// other lands add theirs.
#include <memory>
#include <vector>

#include "game/data/LandData.h"

namespace zv {

class LandDataList {
 public:
  LandDataList() = default;
  LandDataList(LandDataList&&) = default;
  LandDataList& operator=(LandDataList&&) = default;
  LandDataList(const LandDataList&) = delete;  // records are owned once
  LandDataList& operator=(const LandDataList&) = delete;

  std::vector<std::unique_ptr<LandData>> landDatas;

  // The record of `landIdx`, or null.
  LandData* Find(int landIdx) const;
};

}  // namespace zv
