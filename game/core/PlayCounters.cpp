/*
 * Keeps one static set of counters, zeroed at the first access after Runtime::Generation()
 * changes.
 */
#include "game/core/PlayCounters.h"

#include "engine/core/Runtime.h"

namespace zv {

PlayCounters& PlayCounters::Current() {
  static uint64_t generation = 0;
  static PlayCounters counters;
  if (generation != Runtime::Generation()) {
    generation = Runtime::Generation();
    counters = {};
  }
  return counters;
}

}  // namespace zv
