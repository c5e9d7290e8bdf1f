#pragma once
// SaveWriter: writes a saved JSON document straight into a string, members in
// the order they are written and without white space. Floats are written as the
// shortest text that reads back to the same 32-bit float ("5.1000004", "123.5",
// "0.0"), integers whole up to 64 bits. Written at every sold mine and every dug
// tile, so it builds no document tree and reuses the caller's buffer.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

class SaveWriter {
 public:
  // Clears `out` (keeping its capacity) and writes into it.
  explicit SaveWriter(std::string& out) : out_(out) { out_.clear(); }

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The name of the next member.
  SaveWriter& Key(std::string_view name);

  void Int(int64_t value);
  // Infinity is written as the largest float and not-a-number as 0: JSON has
  // neither, and a coin total must not turn into null.
  void Float(float value);
  void Bool(bool value);
  void String(std::string_view text);

 private:
  void Separate();
  void Open(char c);
  void Close(char c);

  std::string& out_;
  bool needComma_ = false;
};

}  // namespace zv
