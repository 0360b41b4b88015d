#pragma once

#include <vector>

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/screens/shop/CharacterPanelComp.h"
#include "game/screens/shop/CharacterUIComp.h"
#include "scene/input/RawInputComp.h"

namespace TheGame::Scripts::Character::Systems {

/// Fills the tiers' panels with cells, switches between them, and lets a drag turn the pages of the one on show.
class CharacterPanelSystem final : public System {
public:
    void Awake() override;
    void Update() override;

private:
    /// UI units for each inch that the finger moves.
    static constexpr float InputSensitivity = 1000;

    void Fields(Injector& fill) override {
        fill(characterPanelFilter, selectedPanelFilter, rawInputFilter, characterFilter);
    }

    void SetUpPanel(Entity panelEntity);
    void MakePages(CharacterPanelComp& panel, int pages) const;
    void MakeCell(Entity panelEntity, const CharacterList::Character& character, int idx);
    void OnPanelSelected(Entity panelEntity, SceneObject& root, int page);

    void Drag(const CharacterPanelComp& panel, Vector2 pointer);
    void EndDrag(const CharacterPanelComp& panel);
    void Settle(const CharacterPanelComp& panel);
    float RestingOffset() const { return -panelWidth * static_cast<float>(snappedPage); }

    Filter<CharacterPanelComp>* characterPanelFilter = nullptr;
    Filter<CharacterPanelComp, SelectedPanelComp>* selectedPanelFilter = nullptr;
    Filter<RawInputComp>* rawInputFilter = nullptr;
    Filter<CharacterUIComp>* characterFilter = nullptr;

    Vector2 inputOldPos;  // pixels
    bool inputStarted = false;
    float dpi = 0;
    float pageOffset = 0;  // UI units
    float panelWidth = 1080;
    int snappedPage = 0;
    Lifetime lifetime;
};

}  // namespace TheGame::Scripts::Character::Systems
