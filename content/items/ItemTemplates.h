#pragma once
// The templates of what a dug tile releases (mine, gem holder, gold holder,
// magnet) and the monument's mine model, registered by resource path.
namespace zv::content {

inline constexpr const char* kMinePath = "Prefabs/Common/Mine";
inline constexpr const char* kDiamondStonePath = "Prefabs/Common/DiamondStone";
inline constexpr const char* kGoldStonePath = "Prefabs/Common/GoldStone";
inline constexpr const char* kMagnetPath = "Prefabs/Common/Magnet";
inline constexpr const char* kMonumentMinePath = "Prefabs/Monument/MinePosition";

// Registers the five templates above.
void RegisterItemTemplates();

}  // namespace zv::content
