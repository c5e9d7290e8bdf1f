#pragma once
// LandWorker: what a land asks of its worker characters. The land copies its
// worker template once per worker record, hands each its record, and starts
// the hired ones (at start-up, and when a worker is hired). The characters'
// Worker implements it.
namespace zv {

class Land;
class WorkerData;
class WorldPawn;

class LandWorker {
 public:
  virtual ~LandWorker() = default;
  // Binds the character to its record and land (it stays hidden until it works).
  virtual void Init(WorkerData& data, Land& land) = 0;
  // Shows the character and starts its rounds after `delayTime` seconds.
  virtual void Work(float delayTime) = 0;
  // The record the character works for, or null before Init.
  virtual const WorkerData* Record() const = 0;
  virtual WorldPawn& AsPawn() = 0;
};

}  // namespace zv
