#pragma once
// The game screen's overlay: the camera that draws it, the HUD (coin and gem
// counters, the land title with its depth bar, the settings button), the four
// boost buttons, the level-up, depth-unlock, monument, treasure and settings
// popups and the magnet offer, with the main screen
// controller on the canvas linked to all of them.
//
// Objects the autoplay bot and tests tap, by path (GameObject::Find finds them
// only while shown): "HUD/LevelPop/Panel/CloseButton", "HUD/Boosts/SpeedUpButton",
// "HUD/Boosts/CapacityButton", "HUD/MagnetView/Panel/FreeButton",
// "HUD/MagnetView/Panel/ActiveButton", "HUD/MagnetView/Panel/CloseButton",
// "HUD/TopBar/SettingButton", and the buttons of the unlock, monument,
// settings and treasure popups below. MainScene::ScreenRectOf gives their
// rectangle in screen pixels.
namespace zv::content {

inline constexpr const char* kLevelPopClosePath = "HUD/LevelPop/Panel/CloseButton";
inline constexpr const char* kEmployMenuPath = "HUD/EmployMenu";
// The welcome-back popup's three claims.
inline constexpr const char* kWelcomeCoinPath = "HUD/WelcomeBack/Panel/CoinButton";
inline constexpr const char* kWelcomeGemPath = "HUD/WelcomeBack/Panel/GemButton";
inline constexpr const char* kWelcomeBothPath = "HUD/WelcomeBack/Panel/BothButton";
inline constexpr const char* kSpeedUpButtonPath = "HUD/Boosts/SpeedUpButton";
inline constexpr const char* kCapacityButtonPath = "HUD/Boosts/CapacityButton";
inline constexpr const char* kMagnetFreePath = "HUD/MagnetView/Panel/FreeButton";
inline constexpr const char* kMagnetActivePath = "HUD/MagnetView/Panel/ActiveButton";
inline constexpr const char* kMagnetClosePath = "HUD/MagnetView/Panel/CloseButton";
inline constexpr const char* kSettingButtonPath = "HUD/TopBar/SettingButton";
inline constexpr const char* kUnlockPopClosePath = "HUD/UnlockPop/Panel/CloseButton";
inline constexpr const char* kMonumentPopClosePath = "HUD/MonumentPop/Panel/CloseButton";
inline constexpr const char* kSettingSoundPath = "HUD/SettingPop/Panel/SoundButton";
inline constexpr const char* kSettingVibratePath = "HUD/SettingPop/Panel/VibrateButton";
inline constexpr const char* kSettingClosePath = "HUD/SettingPop/Panel/CloseButton";
inline constexpr const char* kTreasureAdSellPath = "HUD/FoundTreasure/Panel/AdSellButton";
inline constexpr const char* kTreasureSellPath = "HUD/FoundTreasure/Panel/SellButton";

// Builds the screen into the active scene; it wakes (and registers the main
// screen) before the scene's first frame.
void BuildMainScreen();

}  // namespace zv::content
