/*
 * Redraws one hiring tab from a worker record and the coin count, looking each widget up by name
 * on every call rather than keeping references. updateAll is the full redraw: it checks that both
 * root objects exist, then runs the update steps, which work through Show, SetText and SetLocalX.
 * Those steps use the roots unchecked, so calling one directly needs them set. setStoneSwitch
 * slides the same two switch parts that updateStoneLock moves at once.
 */
#include "game/ui/WorkerTabs.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/WorkerData.h"

namespace zv {

namespace {
constexpr float kHandTop = 70.f;     // the hand bobs up to this local y
constexpr float kSwitchTime = 0.5f;  // seconds the switch takes to slide

std::string Format(const char* fmt, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// Changes x alone, so the widget's authored y and z stay.
void SetLocalX(Transform* t, float x) {
  if (!t) return;
  Vector3 p = t->localPosition();
  p.x = x;
  t->SetLocalPosition(p);
}
}  // namespace

WorkerTabs::WorkerTabs(GameObject* tab, GameObject* buttons) : workerTab(tab), button(buttons) {}

Transform* WorkerTabs::FindChild(Transform* parent, const std::string& name) {
  if (!parent) return nullptr;
  if (parent->gameObject()->name() == name) return parent;
  for (int i = 0; i < parent->childCount(); ++i) {
    // Depth first, the parent before its children.
    Transform* c = parent->GetChild(i);
    if (c->gameObject()->name() == name) return c;
    if (Transform* found = FindChild(c, name)) return found;
  }
  return nullptr;
}

// Searches the tab first and the buttons only if that fails, so a name present in both trees means
// the tab's widget.
void WorkerTabs::Show(const char* name, bool shown) const {
  Transform* t = FindChild(workerTab ? workerTab->transform() : nullptr, name);
  if (!t && button) t = FindChild(button->transform(), name);
  if (t)
    t->gameObject()->SetActive(shown);
  else
    Debug::LogError("WorkerTabs: no widget ", name);
}

// Inactive text components are found too, so a label can be filled while its group is hidden.
void WorkerTabs::SetText(Transform* under, const char* name, const std::string& text) const {
  Transform* t = FindChild(under, name);
  Text* txt = t ? t->gameObject()->GetComponentInChildren<Text>(true) : nullptr;
  if (txt)
    txt->SetText(text);
  else
    Debug::LogError("WorkerTabs: no text ", name);
}

void WorkerTabs::updateName(const std::string& name, bool hired) {
  Show("NameGroup", !hired);
  SetText(workerTab->transform(), "WorkerName", name);
  Show("WorkerIcon_Left", hired);
  Show("WorkerIcon_normal", !hired);
}

void WorkerTabs::updateDescription(const std::string& description, bool hired) {
  SetText(workerTab->transform(), "Instruction", description);
  Show("Instruction", !hired);
}

void WorkerTabs::updateBuff(bool hired, float speedRate, int capacity) {
  Show("Acce_bg", hired);
  // The rate is a multiplier: 1.25 gives 125 - 100 = 25, shown as "+25%".
  SetText(workerTab->transform(), "Acce_Value", "+" + Format("%.0f", speedRate * 100.0 - 100.0) + "%");
  Show("Cum_bg", hired);
  SetText(workerTab->transform(), "Cum_Value", std::to_string(capacity));
}

void WorkerTabs::updateStoneLock(bool unlockStone, bool buildStone, bool hired) {
  Show("MonumentGroup", hired);
  Show("SwitchBackground", unlockStone);
  Show("Lock", !unlockStone);
  // Sets the end positions without a tween; setStoneSwitch animates towards the same values.
  SetLocalX(FindChild(workerTab->transform(), "BallButton"), buildStone ? kKnobOn : kKnobOff);
  SetLocalX(FindChild(workerTab->transform(), "GreenTab"), buildStone ? kGreenOn : kGreenOff);
}

void WorkerTabs::updateHand(bool on) {
  Transform* hand = FindChild(workerTab->transform(), "Hand");
  if (!hand) return;
  // Read before SetActive changes it: the endless bob starts only when the hand goes from hidden
  // to shown, so repeated redraws do not stack tweens.
  const bool was = hand->gameObject()->activeSelf();
  hand->gameObject()->SetActive(on);
  if (on && !was) DOLocalMoveY(hand, kHandTop, 1.f).SetLoops(-1, LoopType::Yoyo).SetLink(hand->gameObject());
}

void WorkerTabs::updateButtons(bool hired, bool canPay, int lv, int cost) {
  Show("UnlockButton", !canPay);
  Show("NormalButton", canPay);
  const std::string info = hired ? "Lv " + std::to_string(lv) : "HIRE";
  Transform* b = button->transform();
  // Both label pairs are written whichever button is showing, so they carry the same text.
  SetText(b, "Info", info);
  SetText(b, "Info_normal", info);
  SetText(b, "Cost", fixPrice(cost));
  SetText(b, "Cost_normal", fixPrice(cost));
}

bool WorkerTabs::updateAll(const WorkerData& wd, float money, bool unlockStone, bool firstTime) {
  if (!workerTab || !button) return false;
  updateName(wd.name, wd.Hired());
  updateDescription(wd.description, wd.Hired());
  updateBuff(wd.Hired(), wd.SpeedRate(), wd.capacity());
  updateStoneLock(unlockStone, wd.IsBuildStone(), wd.Hired());
  // A price equal to the coins counts as affordable.
  const bool affordable = static_cast<float>(wd.Consume()) <= money;
  updateHand(firstTime && affordable);
  updateButtons(wd.Hired(), affordable, wd.Level(), wd.Consume());
  return affordable;
}

// Each tween is linked to the object it moves, and a part that is not found is skipped.
void WorkerTabs::setStoneSwitch(bool wasOn) {
  if (Transform* knob = FindChild(workerTab->transform(), "BallButton"))
    DOLocalMoveX(knob, wasOn ? kKnobOff : kKnobOn, kSwitchTime).SetLink(knob->gameObject());
  if (Transform* green = FindChild(workerTab->transform(), "GreenTab"))
    DOLocalMoveX(green, wasOn ? kGreenOff : kGreenOn, kSwitchTime).SetLink(green->gameObject());
}

// Picks the format by size to keep prices short. The steps with decimals round, so 12360 becomes
// "12.4K", while 100000 to 999999 uses integer division and cuts off, so 123999 becomes "123K".
std::string WorkerTabs::fixPrice(int n) {
  if (n < 10000) return std::to_string(n);
  if (n < 100000) return Format("%04.1f", n / 1000.0) + "K";
  if (n < 1000000) return std::to_string(n / 1000) + "K";
  if (n < 10000000) return Format("%.2f", n / 1000000.0) + "M";
  if (n < 100000000) return Format("%04.1f", n / 1000000.0) + "M";
  return Format("%03.0f", n / 1000000.0) + "M";
}

}  // namespace zv
