// Test entry point: the engine log stays quiet unless a test captures it.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  zv::Debug::SetSink([](zv::LogLevel, const std::string&) {});
  return RUN_ALL_TESTS();
}
