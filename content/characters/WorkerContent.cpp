/*
 * Builds the worker template from the same body, figure, shovel and basket builders as the player,
 * then adds a mine scanner and a name tag and links them to the Worker. Registration only hands
 * over the builder function under the worker's path.
 */
#include "content/characters/WorkerContent.h"

#include "content/characters/Figure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextMesh.h"
#include "game/characters/Worker.h"
#include "game/world/MineScanner.h"
#include "game/world/WorldLayers.h"

namespace zv::content {
namespace {

constexpr FigureLook kWorkerLook{{0.2f, 0.62f, 0.32f, 1}, {0.18f, 0.4f, 0.22f, 1}, {0.95f, 0.95f, 0.92f, 1}, true};
// The helmet sits at about 1.42, so the name floats some 0.6 above it.
constexpr float kTagHeight = 2.05f;  // the name tag's height over the feet
constexpr float kTagSize = 0.28f;

GameObject* MakeWorker() {
  GameObject* go = GameObject::CreateTemplate("Worker");
  const CharacterBody body = AddCharacterBody(*go);
  // Must follow AddCharacterBody, which puts the object on the Character layer.
  go->SetLayer(WorldLayers::Worker);  // through the stalls' counters, which stop the player
  auto* worker = go->AddComponent<Worker>();
  body.LinkTo(*worker);
  BuildShovel(*worker, BuildFigure(go->transform(), kWorkerLook));
  BuildBasket(*worker, go->transform());

  GameObject* scan = GameObject::Create("MineScanner", go->transform());
  scan->SetLayer(WorldLayers::Character);
  auto* scanner = scan->AddComponent<MineScanner>();
  scanner->pawn = Ref<WorldPawn>(worker);
  // Only the collect reach is set; the magnet reach, which the player's scanner also gets, keeps
  // its default.
  scanner->scannerRadius = kWorkerScannerRadius;

  GameObject* tag = GameObject::Create("InfoTag", go->transform());
  tag->transform()->SetLocalPosition({0, kTagHeight, 0});
  GameObject* label = GameObject::Create("Name", tag->transform());
  auto* text = label->AddComponent<TextMesh>();
  text->SetFontSize(kTagSize);
  text->color = {1.f, 1.f, 0.85f, 1.f};
  text->outlineWidth = 0.3f;
  worker->infoTag = Ref<Transform>(tag->transform());
  worker->nameTxt = Ref<TextMesh>(text);
  return go;
}

}  // namespace

void RegisterWorkerTemplate() { Resources::RegisterPrefab(kWorkerPath, MakeWorker); }

}  // namespace zv::content
