#pragma once
// The eight monument statues, "Prefabs/Monument/Status{n}" (n = land 1..8):
// the land's animal drawn from its model in the land's colours, the group its
// pieces go under, its point list ("DataAssets/Status{n}Data") and the camera
// that renders the finished statue into the monument picture.
namespace zv::content {

void RegisterStatueTemplates();

}  // namespace zv::content
