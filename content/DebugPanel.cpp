/*
 * Builds the debug interface on one canvas object with DebugManager at its root. BuildDebugPanel
 * creates the root and the manager first, then passes the manager to three builders, which store
 * references to the texts and objects they make in its fields. The values shown are not updated
 * here; the texts start empty or with a placeholder. Button taps reach the manager or the panel's
 * DebugMenu through callbacks made by Calls. The root is inactive until all the links are set, so
 * its activation has to stay the last step.
 */
#include "content/DebugPanel.h"

#include <functional>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/DebugManager.h"
#include "game/services/FPS.h"
#include "game/services/PerfOverlay.h"
#include "game/ui/DebugMenu.h"

namespace zv::content {
namespace {
namespace colors = ui::colors;
constexpr float kRow = 58;  // canvas units between rows of the panel
constexpr float kFont = 36;
constexpr float kPanelHeight = 1280;
constexpr Vector2 kTop{0.5f, 1};  // anchors
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};

// A button's action: `method` of `target`, while the target lives.
template <class T>
std::function<void()> Calls(T* target, void (T::*method)()) {
  // The Ref is resolved at each call, not when the callback is made, so a callback left over after
  // its target is gone does nothing instead of using a dangling pointer.
  return [ref = Ref<T>(target), method] {
    if (T* t = ref.get()) (t->*method)();
  };
}

// A left-aligned label of `size` at `at` from the top left of `parent`.
Text* LeftLabel(const char* name, Transform* parent, Vector2 at, Vector2 size, const char* s, float fontSize,
                Color color) {
  GameObject* go = ui::Rect(name, parent, kTopLeft, at, size);
  return ui::Label(go->transform(), s, fontSize, color, TextAnchor::MiddleLeft);
}

// "caption  value" on one row; returns the value's text.
Ref<Text> TimerRow(Transform* panel, const char* caption, float y) {
  // Taking `at` as the middle of a rect, the value starts at 560 - 180 = 380, the same left edge
  // as the wider banner history text at 640 - 260.
  LeftLabel("Caption", panel, {200, y}, {320, kRow}, caption, kFont, colors::kSoftWhite);
  return LeftLabel(caption, panel, {560, y}, {360, kRow}, "0.0", kFont, colors::kGold);
}

// Lays the panel out from top to bottom with the running offset `y`, so a row added in the middle
// moves everything below it. The panel's height does not follow: the last buttons end about 216
// units above its bottom edge, which is the room left for more rows.
void BuildPanel(DebugManager& m, Transform* root) {
  // Above the overlay's place at the bottom, so that both can show at once.
  GameObject* panel = ui::Rect("DebugPanel", root, {0.5f, 0.5f}, {0, 280}, {960, kPanelHeight});
  ui::Panel(panel, colors::kPanel, 36, true);  // catches taps: the game below stays still
  Transform* p = panel->transform();
  LeftLabel("Title", p, {200, -50}, {340, 70}, "Ad pacing", 44, colors::kWhite);
  m.AdsProvider = LeftLabel("Provider", p, {700, -50}, {300, 70}, "", 44, colors::kGem);

  float y = -130;
  m.Inter_time = TimerRow(p, "interstitial", y);
  // `y -= kRow` moves the offset before the row is built and keeps the new value, so the four
  // timer rows stand at -130, -188, -246 and -304.
  m.Afk_time = TimerRow(p, "idle", y -= kRow);
  m.F_time = TimerRow(p, "forced", y -= kRow);
  m.Banner_time = TimerRow(p, "banner", y -= kRow);
  // The caption moves `y` down and the value below reuses it, which puts both at -362. In the
  // opposite order the value would land on the banner row.
  LeftLabel("Caption", p, {200, y -= kRow}, {320, kRow}, "banner hist", kFont, colors::kSoftWhite);
  m.Banner_hist = LeftLabel("BannerHist", p, {640, y}, {520, kRow}, "", kFont, colors::kGold);

  // The comparison table: a row per value, in use / remote / default.
  y -= kRow * 1.4f;
  const char* columns[] = {"in use", "remote", "default"};
  for (int c = 0; c < 3; ++c)
    LeftLabel("Column", p, {450 + 190.f * static_cast<float>(c), y}, {180, kRow}, columns[c], 32, colors::kSoftWhite);
  // Holds the addresses of the manager's fields, so that the inner loop can create a cell and
  // store its text in the right field in one step. The three pointers have to keep the order of
  // `columns`, or values would appear under the wrong heading.
  struct TableRow {
    const char* caption;
    Ref<Text>*inUse, *remote, *byDefault;
  };
  const TableRow rows[] = {{"idle", &m.afkab, &m.afkremote, &m.afkdefault},
                           {"forced", &m.fab, &m.fremote, &m.fdefault},
                           {"interstitial", &m.interab, &m.interremote, &m.interdefault}};
  for (const TableRow& row : rows) {
    y -= kRow;
    LeftLabel("Caption", p, {200, y}, {320, kRow}, row.caption, kFont, colors::kSoftWhite);
    Ref<Text>* cells[] = {row.inUse, row.remote, row.byDefault};
    for (int c = 0; c < 3; ++c)
      *cells[c] =
          LeftLabel("Cell", p, {450 + 190.f * static_cast<float>(c), y}, {180, kRow}, "-", kFont, colors::kWhite);
  }

  y -= kRow * 1.3f;
  m.reward = LeftLabel("RewardFlash", p, {200, y}, {320, kRow}, "reward", 40, colors::kWhite);

  // Test buttons and cheats, three to a row.
  auto* menu = panel->AddComponent<DebugMenu>();
  struct Action {
    const char* caption;
    std::function<void()> onClick;
  };
  // Each entry is one button, placed by its position in the list. Close calls the same method as
  // the small corner button.
  const Action actions[] = {
      {"Reward", Calls(&m, &DebugManager::showReward)},       {"Force inter", Calls(&m, &DebugManager::test)},
      {"FPS", Calls(&m, &DebugManager::onClickFps)},          {"+500", Calls(menu, &DebugMenu::AddCoin)},
      {"+10m", Calls(menu, &DebugMenu::AddCoinPro)},          {"+100 mines", Calls(menu, &DebugMenu::AddMine)},
      {"All pets", Calls(menu, &DebugMenu::AddAllPet)},       {"Perf", Calls(&m, &DebugManager::onClickPerf)},
      {"Close", Calls(&m, &DebugManager::onClickDebugPanel)},
  };
  // Rows above are measured from the panel's top, buttons from its centre, hence the added half
  // height: -692.6 - 81.2 + 640 gives -133.8 for the first row.
  const float buttonsTop = y - kRow * 1.4f + kPanelHeight / 2;  // from the panel's centre
  // The 9 and the red index 8 are tied to the list: a new entry needs a larger bound, and Close
  // has to stay at index 8 to be the red one. Entry 5 gets column 2 and row 1, so x is 300 and y
  // is -253.8.
  for (int i = 0; i < 9; ++i) {
    const float bx = (static_cast<float>(i % 3) - 1) * 300;
    const float by = buttonsTop - static_cast<float>(i / 3) * 120;
    ui::TextButton(actions[i].caption, p, {bx, by}, {280, 100}, i == 8 ? colors::kRed : colors::kBlue,
                   actions[i].caption, 34, actions[i].onClick);
  }
  // Switched off separately from the root, so that activating the root at the end does not bring
  // the panel up with it.
  panel->SetActive(false);
  m.debugPanel = panel;
}

// The FPS component sits on the label object itself, and that same object is what the manager
// receives as `fps`.
void BuildFps(DebugManager& m, Transform* root) {
  GameObject* label = ui::Rect("FPS", root, kTopLeft, {150, -250}, {260, 56});
  ui::Panel(label, colors::kPill, 20);
  auto* fps = label->AddComponent<FPS>();
  fps->fpsText = ui::Label(label->transform(), "FPS:15.00", 34, colors::kWhite);
  label->SetActive(false);
  m.fps = label;
}

void BuildOverlay(DebugManager& m, Transform* root) {
  GameObject* overlay = ui::Rect("PerfOverlay", root, {0.5f, 0}, {0, 300}, {1040, 520});
  ui::Panel(overlay, {0.03f, 0.04f, 0.1f, 0.75f}, 24);
  auto* perf = overlay->AddComponent<PerfOverlay>();
  GameObject* graph = ui::Rect("Graph", overlay->transform(), kTop, {0, -110}, {1000, 190});
  auto* raw = graph->AddComponent<RawImage>();
  // The graph ignores taps, as does the overlay's backing, which is made without the tap-catching
  // flag used for the main panel.
  raw->raycastTarget = false;
  perf->graph = raw;
  const auto& colors = PerfOverlay::StageColors();
  // Four labels to a row, each in its stage's colour; the added 120 is half a label's width. Stage
  // 5 gets x = 30 + 250 + 120 = 400 and y = -279. A third row would fall at -323 and run into the
  // summary, whose top is at -320.
  for (int s = 0; s < kFrameStageCount; ++s) {
    const float x = 30 + static_cast<float>(s % 4) * 250 + 120;
    const float y = -235 - static_cast<float>(s / 4) * 44;
    perf->stageLabels[static_cast<size_t>(s)] =
        LeftLabel("Stage", overlay->transform(), {x, y}, {240, 44}, FrameStageName(static_cast<FrameStage>(s)), 28,
                  colors[static_cast<size_t>(s)]);
  }
  GameObject* summary = ui::Rect("Summary", overlay->transform(), kTopLeft, {520, -410}, {1000, 180});
  perf->summary = ui::Label(summary->transform(), "", 30, colors::kWhite, TextAnchor::MiddleLeft);
  overlay->SetActive(false);
  m.perfOverlay = overlay;
}
}  // namespace

void BuildDebugPanel() {
  GameObject* root = GameObject::Create(kDebugRoot);
  root->SetActive(false);  // the manager wakes with its links set
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->SetSortingOrder(900);
  auto* m = root->AddComponent<DebugManager>();
  // A small button at the top right, under the settings button, where the game
  // screen has nothing to press (the pet button holds the top left): opens and
  // closes the panel.
  GameObject* button = ui::Rect("DebugButton", root->transform(), kTopRight, {-70, -230}, {110, 80});
  ui::Panel(button, {0.1f, 0.1f, 0.15f, 0.7f}, 20, true);
  ui::Label(button->transform(), "DBG", 32, colors::kWhite);
  ui::MakeButton(button, Calls(m, &DebugManager::onClickDebugPanel));
  m->button = button;
  BuildPanel(*m, root->transform());
  BuildFps(*m, root->transform());
  BuildOverlay(*m, root->transform());
  root->SetActive(true);
}

}  // namespace zv::content
