/*
 * Counts durations in a fixed-size, roughly logarithmic histogram and keeps an exact count, sum
 * and maximum beside it. Add finds the slot with Bucket; PercentileMs walks the slots upward and
 * turns the one it stops in back into nanoseconds with BucketTop, so a change to either mapping
 * needs the same change in the other.
 */
#include "engine/core/DurationStats.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zv {
namespace {
constexpr int kExact = 64;   // durations under 64 ns have a bucket each
constexpr int kSubBits = 5;  // 32 buckets per doubling above that
constexpr int kTopBit = 44;  // about 4.9 hours: anything longer shares the last bucket
// Top bits 6 to 44 give 39 groups: 64 + 39 * 32 = 1312 buckets.
constexpr int kBucketCount = kExact + (kTopBit - 6 + 1) * (1 << kSubBits);
constexpr double kNsPerMs = 1e6;
}  // namespace

DurationStats::DurationStats() : buckets_(kBucketCount, 0) {}

int DurationStats::Bucket(uint64_t ns) {
  if (ns < kExact) return static_cast<int>(ns);
  const int top = std::min(63 - std::countl_zero(ns), kTopBit);
  // From 2^45 ns on, the clamped top would let the masked bits below wrap round to an unrelated
  // sub-bucket.
  if (top == kTopBit && (ns >> kTopBit) > 1) return kBucketCount - 1;
  // For 100 ns, top is 6 and (100 >> 1) & 31 is 18, giving bucket 82; BucketTop(82) is 101.
  const int sub = static_cast<int>((ns >> (top - kSubBits)) & ((1 << kSubBits) - 1));
  return kExact + (top - 6) * (1 << kSubBits) + sub;
}

uint64_t DurationStats::BucketTop(int bucket) {
  if (bucket < kExact) return static_cast<uint64_t>(bucket);
  const int top = (bucket - kExact) / (1 << kSubBits) + 6;
  const uint64_t sub = static_cast<uint64_t>((bucket - kExact) % (1 << kSubBits));
  const uint64_t low = ((uint64_t{1} << kSubBits) + sub) << (top - kSubBits);
  return low + (uint64_t{1} << (top - kSubBits)) - 1;
}

void DurationStats::Add(uint64_t nanoseconds) {
  ++buckets_[static_cast<size_t>(Bucket(nanoseconds))];
  ++count_;
  sumNs_ += nanoseconds;
  maxNs_ = std::max(maxNs_, nanoseconds);
}

double DurationStats::meanMs() const {
  return count_ ? static_cast<double>(sumNs_) / static_cast<double>(count_) / kNsPerMs : 0.0;
}

double DurationStats::maxMs() const { return static_cast<double>(maxNs_) / kNsPerMs; }

double DurationStats::PercentileMs(double fraction) const {
  if (!count_) return 0.0;
  // The rank rounds up: 0.99 of 10 durations asks for the 10th.
  const auto wanted = static_cast<uint64_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_)));
  uint64_t seen = 0;
  for (int b = 0; b < kBucketCount; ++b) {
    seen += buckets_[static_cast<size_t>(b)];
    // A rank of at least 1 keeps fraction 0 from stopping at an empty first bucket.
    if (seen >= std::max<uint64_t>(wanted, 1)) return static_cast<double>(std::min(BucketTop(b), maxNs_)) / kNsPerMs;
  }
  return maxMs();
}

}  // namespace zv
