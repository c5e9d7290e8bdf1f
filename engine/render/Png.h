#pragma once
// PNG files of RGBA pictures (rows from the top), for screenshots and for the
// screenshot tests that read them back.
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

// False (with an error line) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// False when the file is missing or not a picture.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace zv
