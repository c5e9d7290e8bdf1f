#include "game/ui/GemLabel.h"

#include "game/core/EventManager.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"

namespace zv {

void GemLabel::Awake() {
  EventManager::Instance()->AddListener(GameEvent::OnGemChange, EventManager::OnEvent(this, &GemLabel::onGemChange));
  freshView();
}

void GemLabel::OnDestroy() {
  if (EventManager* bus = EventManager::Instance())
    bus->RemoveEvent(GameEvent::OnGemChange, EventManager::OnEvent(this, &GemLabel::onGemChange));
}

void GemLabel::onGemChange(GameEvent, Component*, const std::any&) { freshView(); }

void GemLabel::freshView() {
  if (gemText) gemText->SetText(GameFormula::ShowNumber(Profile::Instance()->Gem()));
}

}  // namespace zv
