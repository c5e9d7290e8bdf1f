#pragma once
// The property both document readers are fuzzed for: any bytes read without a
// crash, and what was read writes back to a document that reads again to the
// same text with nothing left to repair.
#include <string>
#include <string_view>

#include "game/core/SaveReader.h"

namespace zv::fuzz {

// `read(text, reader)` gives a record or null; `write(record)` gives its text.
template <class Read, class Write>
void CheckRoundTrip(std::string_view text, Read read, Write write) {
  SaveReader reader;
  const auto record = read(text, reader);
  if (!record) return;
  const std::string written = write(*record);
  SaveReader again;
  const auto reread = read(written, again);
  if (!reread || again.repairCount() != 0 || write(*reread) != written) __builtin_trap();
}

}  // namespace zv::fuzz
