#pragma once
// The countdown panel shown in the last seconds before an interstitial: a fill
// ring (child "Filled", an image) and the whole seconds left (the text at
// "Image/CountDown"). Shared by the interstitial countdown and the
// forced-interstitial timer; it sits on the panel object "CountDown" under the
// countdown manager's object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Image;
class Text;

class CountDownPanel : public Component {
 public:
  Ref<Text> TimerText;   // found at "Image/CountDown" when not set
  Ref<Image> ImageFill;  // found at "Filled" when not set

  void Awake() override;

  void Show();
  void Hide();
  bool isShown() const;
  // The seconds text ("5" .. "0").
  void SetSecondsText(const std::string& text);
  const std::string& secondsText() const { return secondsText_; }
  // The ring's fill, limited to 0..1 as an image fill is.
  void SetFill(float amount);
  float fill() const { return fill_; }

 private:
  std::string secondsText_;
  float fill_ = 0;
};

}  // namespace zv
