/*
 * Builds JSON text by appending to out_. The calls share needComma_: a key or value first writes a
 * comma if one is due, then sets the flag for what follows. Nesting is not checked, so callers
 * must pair Open with Close.
 */
#include "game/core/SaveWriter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace zv {

void SaveWriter::Separate() {
  if (needComma_) out_ += ',';
}

void SaveWriter::Open(char c) {
  Separate();
  out_ += c;
  // The first element inside takes no comma; Close sets the flag for the next sibling.
  needComma_ = false;
}

void SaveWriter::Close(char c) {
  out_ += c;
  needComma_ = true;
}

SaveWriter& SaveWriter::Key(std::string_view name) {
  String(name);
  out_ += ':';
  // String has just set the flag; left on, it would put a comma after the colon.
  needComma_ = false;
  return *this;
}

void SaveWriter::Int(int64_t value) {
  Separate();
  // Holds the longest int64_t, 20 characters with its sign, so to_chars cannot run out of room.
  char buf[24];
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
  needComma_ = true;
}

void SaveWriter::Float(float value) {
  // JSON has no NaN or infinity, so they become 0 and the largest finite float of that sign.
  if (std::isnan(value)) value = 0.f;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  Separate();
  // The JSON library's own shortest-float writer, so that the text is the one
  // its serialiser gives ("1e+30", and "0.0" rather than "0").
  char buf[64];
  const char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, static_cast<size_t>(end - buf));
  needComma_ = true;
}

void SaveWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
  needComma_ = true;
}

void SaveWriter::String(std::string_view text) {
  Separate();
  out_ += '"';
  size_t run = 0;  // start of the stretch of characters that need no escape
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;  // UTF-8 passes as it is
    // Flushes the plain stretch before this character: in a"b the quote at 1 appends a, and run
    // becomes 2.
    out_.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out_.append(escaped, sizeof escaped);
      }
    }
  }
  out_.append(text.data() + run, text.size() - run);
  out_ += '"';
  needComma_ = true;
}

}  // namespace zv
