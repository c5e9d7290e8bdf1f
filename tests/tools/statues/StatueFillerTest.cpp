// The statue filler: its walk over a model's box and the point lists shipped
// under assets/, which must be exactly what the filler makes of the shipped
// models (run build/tools/statues/fill_statues after changing a model).
#include <gtest/gtest.h>

#include <cmath>

#include "content/world/StatueModel.h"
#include "engine/core/Resources.h"
#include "game/data/GameFormula.h"
#include "tools/statues/StatueFiller.h"

using namespace zv;
using content::StatueModel;

namespace {

StatueModel Boxes(std::initializer_list<Vector3> centres, Vector3 size) {
  StatueModel model;
  for (const Vector3& at : centres) model.parts.push_back({PrimitiveType::Box, at, {0, 0, 0}, size});
  return model;
}

TEST(StatueFiller, ACubeFillsItsWholeGridLayerByLayerThenByXThenZ) {
  // A cube 1.2 wide standing on the plinth, pieces 0.3 wide: steps of 0.2, so
  // seven points a side, every one touching the cube.
  const StatusData data = tools::FillStatue(Boxes({{0, 0.6f, 0}}, Vector3(1.2f)), 0.3f);
  ASSERT_EQ(data.posList.size(), 7u * 7u * 7u);
  EXPECT_FLOAT_EQ(data.scaler, 0.3f);
  const Vector3 first = data.posList[0], second = data.posList[1], eighth = data.posList[7];
  EXPECT_NEAR(first.x, -0.6f, 1e-5f);
  EXPECT_NEAR(first.y, 0.f, 1e-5f);
  EXPECT_NEAR(first.z, -0.6f, 1e-5f);
  EXPECT_NEAR(second.z - first.z, 0.2f, 1e-5f) << "z runs innermost";
  EXPECT_NEAR(eighth.x - first.x, 0.2f, 1e-5f) << "then x";
  EXPECT_NEAR(data.posList[49].y - first.y, 0.2f, 1e-5f) << "y outermost: a layer is 49 points";
  for (size_t i = 1; i < data.posList.size(); ++i) ASSERT_GE(data.posList[i].y, data.posList[i - 1].y);
}

TEST(StatueFiller, KeepsOnlyPointsWhoseSphereTouchesTheShapeAndNothingBelowThePlinth) {
  // Two small cubes 2 apart, the lower half of each under the plinth's top.
  const StatueModel model = Boxes({{-1, 0, 0}, {1, 0, 0}}, Vector3(0.4f));
  const StatusData data = tools::FillStatue(model, 0.15f);
  ASSERT_FALSE(data.posList.empty());
  const float radius = 0.05f;
  for (const Vector3& p : data.posList) {
    EXPECT_GE(p.y, 0.f);
    // Distance from the point to the nearer cube.
    const float dx = std::max(std::abs(std::abs(p.x) - 1.f) - 0.2f, 0.f);
    const float dy = std::max(std::abs(p.y) - 0.2f, 0.f), dz = std::max(std::abs(p.z) - 0.2f, 0.f);
    EXPECT_LE(std::sqrt(dx * dx + dy * dy + dz * dz), radius + 1e-4f) << p.x << " " << p.y << " " << p.z;
  }
  for (const Vector3& p : data.posList) ASSERT_GT(std::abs(p.x), 0.7f) << "the gap between the cubes stays empty";
}

TEST(StatueFiller, EveryShippedPointListIsWhatTheFillerMakesOfItsShippedModel) {
  for (int land = 0; land < GameFormula::kLandCount; ++land) {
    const StatueModel model = StatueModel::Load(land);
    ASSERT_FALSE(model.parts.empty()) << "land " << land + 1;
    const std::optional<std::string> shipped = Resources::LoadText(StatusData::ResourcePath(land));
    ASSERT_TRUE(shipped) << "land " << land + 1;
    const std::string made = tools::FillStatue(model).ToJson();
    EXPECT_TRUE(made == *shipped) << "land " << land + 1 << " (" << model.animal
                                  << "): run build/tools/statues/fill_statues and commit its output";
    // A few thousand pieces, within a twentieth of what the land's statue is meant to take.
    const auto n = static_cast<int>(StatusData::FromJson(*shipped, "shipped")->posList.size());
    EXPECT_NEAR(n, model.pieces, model.pieces / 20) << "land " << land + 1;
  }
}

}  // namespace
