#pragma once
// WorkerData: one of a land's four workers, saved inside the land's record.
// Setters that save write the whole land document (LandProfile).
#include <string>

namespace zv {

class WorkerData {
 public:
  // The highest level a saved worker is read with (it then walks 21 times as fast).
  static constexpr int kMaxLevel = 1000;

  int _landIdx = 0;            // land the worker belongs to
  std::string name;            // display name; also the OnHireWorker payload that finds the worker's figure
  std::string description;     // one line for the hiring menu
  int _level = 0;              // 0 while not hired, 1 when hired, +1 per upgrade
  bool _isBuildStone = false;  // carries its load to the monument instead of the sell point
  bool _hired = false;

  int LandIdx() const { return _landIdx; }
  // Does not save.
  void SetLandIdx(int value) { _landIdx = value; }
  int Level() const { return _level; }
  void SetLevel(int value);
  bool Hired() const { return _hired; }
  // Stores, saves, then posts OnHireWorker with the name (for either value).
  void SetHired(bool value);
  bool IsBuildStone() const { return _isBuildStone; }
  void SetIsBuildStone(bool value);

  // Coins for the next hire or upgrade: 100 (land + 1) at level 0, else
  // ((land + 1) x 1.1)^level x 100 truncated, in float arithmetic. A price past
  // the int range reads as the largest int (which the price label leaves blank).
  int Consume() const;
  // 1 + 0.02 x level.
  float SpeedRate() const;
  // Mines the worker carries: level + 20.
  int capacity() const { return _level + 20; }
  // A copy with all six fields.
  WorkerData copy() const { return *this; }
};

}  // namespace zv
