/*
 * Writes the profile's gems into a text on Awake and again at each gem event, reading the total
 * afresh and ignoring the event's parameter.
 */
#include "game/ui/GemLabel.h"

#include "game/core/EventSubscription.h"
#include "game/data/GameFormula.h"
#include "game/data/Profile.h"

namespace zv {

void GemLabel::Awake() {
  gemChange_ = EventSubscription(GameEvent::OnGemChange, this, &GemLabel::onGemChange);
  freshView();
}

void GemLabel::onGemChange(GameEvent, Component*, const std::any&) { freshView(); }

void GemLabel::freshView() {
  if (gemText) gemText->SetText(GameFormula::ShowNumber(Profile::Instance()->Gem()));
}

}  // namespace zv
