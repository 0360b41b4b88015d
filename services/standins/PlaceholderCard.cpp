/*
 * Shows a notice as a card made from a template and reports how it ended. Show creates the card
 * and passes the notice to Open, then Update counts the time. The close button and the end of the
 * time both lead to Close, with false and true.
 */
#include "services/standins/PlaceholderCard.h"

#include "engine/content/Resources.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Services {

using namespace Engine;

void PlaceholderCard::Show(Notice notice) {
    SceneObject& card = Scene::Instantiate(*Resources::LoadTemplate("PlaceholderCard"));
    Scene::KeepAcrossLoads(card);
    card.GetComponent<PlaceholderCard>()->Open(std::move(notice));
}

bool PlaceholderCard::IsShowing() { return static_cast<bool>(Scene::FindObjectOfType<PlaceholderCard>()); }

void PlaceholderCard::Fields(FieldVisitor& field) {
    field.Required("titleText", titleText);
    field.Required("detailText", detailText);
    field.Required("countdownRing", countdownRing);
    field.Required("countdownText", countdownText);
    field.Required("closeButton", closeButton);
}

void PlaceholderCard::Open(Notice shown) {
    notice = std::move(shown);
    titleText->text = notice.title;
    detailText->text = notice.detail;
    closeButton->GetSceneObject().SetActive(notice.closable);
    closeButton->onClick.AddListener(this, [this] { Close(false); });
    // A duration of 0 must skip this, since ShowTimeLeft divides by it.
    if (notice.duration > 0) ShowTimeLeft();
}

void PlaceholderCard::Update() {
    if (notice.duration <= 0) return;
    elapsed += Time::DeltaTime();
    elapsed < notice.duration ? ShowTimeLeft() : Close(true);
}

// After 0.5 of 3 seconds the ring is 1 - 0.5 / 3, about 0.83 full, and the 2.5 seconds left are
// rounded up to 3.
void PlaceholderCard::ShowTimeLeft() {
    countdownRing->fillAmount = 1 - elapsed / notice.duration;
    countdownText->text = std::to_string(CeilToInt(notice.duration - elapsed));
}

void PlaceholderCard::Close(bool ranOut) {
    Scene::DestroyImmediate(GetSceneObject());
    // The callback is optional, and calling an empty std::function would throw.
    if (notice.onClosed) notice.onClosed(ranOut);
}

}  // namespace Services
