/*
 * Converts a statue's piece scale and ordered points between a JSON document and memory, and
 * builds the resource path for a land. Reading checks the document's shape before filling a fresh
 * object, while writing rounds each coordinate to four decimals.
 */
#include "game/sites/StatusData.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "game/core/SaveReader.h"

namespace zv {
namespace {
// Points are written to a tenth of a millimetre: the filler's grid is exact
// at that precision and the documents stay small.
constexpr double kGrain = 1e4;

double Snap(double v) {
  const double s = std::round(v * kGrain) / kGrain;
  // A value such as -0.00003 rounds to negative zero, which compares equal to 0.0 and so leaves as
  // plain zero instead of printing as "-0.0000".
  return s == 0.0 ? 0.0 : s;  // no "-0"
}
}  // namespace

std::string StatusData::ResourcePath(int land_idx) {
  // Land indices count from 0 but the names from 1: index 0 gives "DataAssets/Status1Data".
  return "DataAssets/Status" + std::to_string(land_idx + 1) + "Data";
}

std::shared_ptr<StatusData> StatusData::FromJson(std::string_view text, std::string_view what) {
  auto data = std::make_shared<StatusData>();
  const std::optional<SaveReader::Json> doc = SaveReader::Parse(text);
  const SaveReader::Json* list = doc ? SaveReader::Member(*doc, "posList") : nullptr;
  const SaveReader::Json* scale = doc ? SaveReader::Member(*doc, "scaler") : nullptr;
  // The negated comparison also turns away NaN; on failure the caller still gets a non-null
  // object, with no points and the default scale.
  if (!list || !list->is_array() || !scale || !scale->is_number() || !(scale->get<double>() > 0.0)) {
    Debug::LogError("StatusData: ", what, " has no point list and piece scale");
    return data;
  }
  data->scaler = static_cast<float>(scale->get<double>());
  data->posList.reserve(list->size());
  for (const SaveReader::Json& p : *list) {
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
      Debug::LogError("StatusData: ", what, " has a point that is not three numbers; the list ends before it");
      // Stopping keeps the valid points before the bad one at their indices; skipping it would
      // shift every later piece in the fill order.
      break;
    }
    data->posList.emplace_back(static_cast<float>(p[0].get<double>()), static_cast<float>(p[1].get<double>()),
                               static_cast<float>(p[2].get<double>()));
  }
  return data;
}

std::string StatusData::ToJson() const {
  std::string out;
  out.reserve(32 * posList.size() + 64);
  char buf[96];
  std::snprintf(buf, sizeof buf, "{\"scaler\":%.6g,\"posList\":[\n", static_cast<double>(scaler));
  out += buf;
  for (size_t i = 0; i < posList.size(); ++i) {
    const Vector3& p = posList[i];
    // JSON allows no trailing comma, so the last point goes without one.
    std::snprintf(buf, sizeof buf, "[%.4f,%.4f,%.4f]%s\n", Snap(p.x), Snap(p.y), Snap(p.z),
                  i + 1 < posList.size() ? "," : "");
    out += buf;
  }
  out += "]}\n";
  return out;
}

}  // namespace zv
