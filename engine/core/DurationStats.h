#pragma once
// DurationStats: count, mean, 99th percentile and maximum of many durations
// without keeping them. Durations fall into buckets about 3 % wide (exact below
// 64 ns), so adding one is a few instructions and never allocates; the mean and
// the maximum are exact, the percentile is the top of its bucket (never above
// the maximum), so it errs high by at most one bucket.
#include <cstdint>
#include <vector>

namespace zv {

class DurationStats {
 public:
  DurationStats();
  void Add(uint64_t nanoseconds);
  uint64_t count() const { return count_; }
  // Milliseconds; 0 when nothing was added.
  double meanMs() const;
  double maxMs() const;
  // The duration that `fraction` (0..1) of all stay at or under.
  double PercentileMs(double fraction) const;
  double p99Ms() const { return PercentileMs(0.99); }

 private:
  static int Bucket(uint64_t ns);
  static uint64_t BucketTop(int bucket);

  std::vector<uint32_t> buckets_;
  uint64_t count_ = 0;
  uint64_t sumNs_ = 0;
  uint64_t maxNs_ = 0;
};

}  // namespace zv
