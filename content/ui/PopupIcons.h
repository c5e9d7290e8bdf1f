#pragma once
// The depth-unlock popup's icons, "UI/popup/UnlockIcon1" to "UnlockIcon3":
// a gem (depth 10), an elevator car with its arrows (100), a portal (1000).
namespace zv::content::ui {

// Registers the three icons by path.
void RegisterPopupIcons();

}  // namespace zv::content::ui
