#pragma once
// StatueFiller: makes a monument statue's piece positions from its model. It
// walks the model's bounding box from its lowest corner (never below the
// plinth, y = 0) in steps of two thirds of a piece, y outermost, then x, then
// z, and keeps every point where a sphere a third of a piece wide in radius
// touches the statue's collision shape (one convex hull per part of the
// model, asked through Bullet). The points come out in fill order, layer by
// layer from the bottom, with the piece's scale.
#include "content/world/StatueModel.h"
#include "game/sites/StatusData.h"

namespace zv::tools {

// The point list of `model` with pieces `pieceSize` wide.
StatusData FillStatue(const content::StatueModel& model, float pieceSize);
// The same with the model's own piece size.
inline StatusData FillStatue(const content::StatueModel& model) { return FillStatue(model, model.pieceSize); }
// The piece size (to four decimals) whose fill comes nearest `pieces` positions.
float FitPieceSize(const content::StatueModel& model, int pieces);

}  // namespace zv::tools
