/*
 * Builds the shop's tier panels out of pages of six cells, shows one panel at a time and turns its
 * pages by dragging. Awake sets up the panels and opens the one that holds the current character;
 * after that a tab's click goes to OnPanelSelected, which moves the SelectedPanelComp tag that
 * Update reads. Update then drags or settles pageOffset and places the pages from it. snappedPage
 * and pageOffset serve whichever panel is on show, so both are set anew at each selection.
 */
#include "game/screens/shop/CharacterPanelSystem.h"

#include <algorithm>
#include <string>

#include "ecs/DTime.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/level/movement/SlideInputSystem.h"
#include "game/shell/characters/CharacterManager.h"
#include "scene/binding/EntityExtensions.h"
#include "scene/binding/SceneObjectEntity.h"

namespace TheGame::Scripts::Character::Systems {
namespace {

using PanelType = CharacterPanelComp::PanelType;

constexpr int CellsPerPage = 6;

// A tier other than Rare or Epic gets the Good list. The result refers to the manager's own list
// and is not a copy.
const std::vector<CharacterList::Character>& CharactersOf(PanelType tier) {
    const CharacterManager& manager = *CharacterManager::Instance();
    if (tier == PanelType::Rare) return manager.rareCharacters;
    return tier == PanelType::Epic ? manager.epicCharacters : manager.goodCharacters;
}

int NumberOfPages(const CharacterPanelComp& panel) { return static_cast<int>(panel.characterContainers.size()); }

// Counts from the initial positions, not the present ones, so repeated calls do not add up. With
// pages at 0 and 1080, an offset of -1080 puts the second one at 0.
void PlacePages(const CharacterPanelComp& panel, float offset) {
    for (int page = 0; page < NumberOfPages(panel); ++page) {
        panel.characterContainers[page]->SetAnchoredPosition(panel.containerInitPositions[page] + Vector2(offset, 0));
    }
}

}  // namespace

void CharacterPanelSystem::Awake() {
    dpi = ScreenDpi();

    for (int i : *characterPanelFilter) SetUpPanel(characterPanelFilter->GetEntity(i));

    // Has to follow the set-up, which makes the cells. A match replaces the Good panel chosen by
    // default: a cell with index 8 opens page 8 / 6 = 1.
    for (int i : *characterFilter) {
        const CharacterUIComp& cell = characterFilter->Get1(i);
        if (!CharacterManager::IsCurrentCharacter(cell.characterInfo.id)) continue;
        OnPanelSelected(cell.panelEntity, *cell.panelEntity.GetComponent<CharacterPanelComp>().root,
                        cell.inPageIdx / CellsPerPage);
    }
}

void CharacterPanelSystem::SetUpPanel(Entity panelEntity) {
    CharacterPanelComp& panel = panelEntity.GetComponent<CharacterPanelComp>();
    const auto select = [this, panelEntity, root = panel.root] { OnPanelSelected(panelEntity, *root, 0); };
    panel.selectionButton->onClick.AddListener(lifetime, select);
    // Update needs a selected panel, so the Good one is taken until Awake finds the current
    // character's cell.
    if (panel.panelType == PanelType::Good) select();

    const std::vector<CharacterList::Character>& characters = CharactersOf(panel.panelType);
    const int count = static_cast<int>(characters.size());
    // Rounds up: 13 characters give 18 / 6 = 3 pages, and 12 give 17 / 6 = 2.
    const int pages = (count + CellsPerPage - 1) / CellsPerPage;
    for (int j = 0; j < std::ssize(panel.pageDots); ++j) {
        // A lone page shows no dot.
        panel.pageDots[j]->GetSceneObject().SetActive(j < pages && pages != 1);
        panel.pageDots[j]->color = panel.pageDotUnselectedColor;
    }

    MakePages(panel, pages);
    for (int idx = 0; idx < count; ++idx) MakeCell(panelEntity, characters[idx], idx);
}

// The template page counts as the first even for a tier without characters, so there is at least
// one page and the clamp in EndDrag has a valid range. The copies must be made before MakeCell
// runs, or they would bring the first page's cells along.
void CharacterPanelSystem::MakePages(CharacterPanelComp& panel, int pages) const {
    const std::string tierName(EnumNames(panel.panelType)[static_cast<std::size_t>(panel.panelType)]);
    const auto addPage = [&](RectTransform& page) {
        page.GetSceneObject().name = tierName + "_" + std::to_string(NumberOfPages(panel));
        panel.characterContainers.emplace_back(page);
        panel.containerInitPositions.push_back(page.AnchoredPosition());
    };

    RectTransform& first = *panel.characterContainer;
    addPage(first);
    while (NumberOfPages(panel) < pages) {
        RectTransform& page = *Scene::Instantiate(first.GetSceneObject(), first.Parent()).GetTransform().AsRect();
        page.SetAnchoredPosition(panel.containerInitPositions.back() + Vector2(panelWidth, 0));
        page.SetSiblingIndex(first.SiblingIndex());
        addPage(page);
    }
}

void CharacterPanelSystem::MakeCell(Entity panelEntity, const CharacterList::Character& character, int idx) {
    const CharacterPanelComp& panel = panelEntity.GetComponent<CharacterPanelComp>();
    const Entity entity = SceneObjectEntity::CreateEntity(*world, *panel.characterUIEntityTemplate);

    Transform& transform = EntityExtensions::GetTransform(entity);
    transform.SetParent(panel.characterContainers[idx / CellsPerPage]);
    TransformExtensions::BrxResetLocal(transform);

    CharacterUIComp& cell = entity.GetComponent<CharacterUIComp>();
    cell.characterInfo = character;
    cell.panelEntity = panelEntity;
    // The index runs through the whole tier, so Awake can find the page again by dividing it by
    // CellsPerPage.
    cell.inPageIdx = idx;
}

void CharacterPanelSystem::OnPanelSelected(Entity panelEntity, SceneObject& root, int page) {
    root.GetTransform().SetAsLastSibling();
    // The tag comes off before it is put on, so one panel has it afterwards, also when the tab of
    // the panel on show is clicked again.
    for (int i : *selectedPanelFilter) selectedPanelFilter->GetEntity(i).RemoveComponent<SelectedPanelComp>();
    panelEntity.AddComponent<SelectedPanelComp>();

    // RestingOffset reads snappedPage, so the page is set first. The pages themselves go to offset
    // 0 below, and the next Update moves those on show to pageOffset.
    snappedPage = page;
    pageOffset = RestingOffset();
    for (int i : *characterPanelFilter) {
        const CharacterPanelComp& panel = characterPanelFilter->Get1(i);
        panel.root->SetActive(panel.root.Get() == &root);  // a covered panel would cost as much to draw as a seen one
        PlacePages(panel, 0);
    }
}

void CharacterPanelSystem::Update() {
    const CharacterPanelComp& panel = selectedPanelFilter->Get1(0);
    const RawInputComp& input = rawInputFilter->Get1(0);
    const Vector2 pointer(input.mouseScreenPos);

    // A drag starts on UI and then goes on wherever the pointer moves, until the finger lifts. The
    // press is handled before the release, so a tap within one frame leaves no drag running.
    if (input.isFingerDownThisFrame && input.isOnUI) {
        inputOldPos = pointer;
        inputStarted = true;
    }
    if (input.isFingerUpThisFrame) EndDrag(panel);

    if (inputStarted) {
        Drag(panel, pointer);
    } else {
        Settle(panel);
    }
    PlacePages(panel, pageOffset);
}

void CharacterPanelSystem::Drag(const CharacterPanelComp& panel, Vector2 pointer) {
    // At 400 dpi, 40 pixels are 0.1 inch and move the pages by 100 units. A single page stays
    // where it is.
    if (NumberOfPages(panel) > 1) pageOffset += (pointer.x - inputOldPos.x) / dpi * InputSensitivity;
    inputOldPos = pointer;
}

void CharacterPanelSystem::EndDrag(const CharacterPanelComp& panel) {
    constexpr float TurningShare = 0.1f;  // of the page's width

    const float displacement = pageOffset - RestingOffset();
    // Turns one page at most, however long the drag. From page 1, resting at -1080, a release at
    // -1200 is 120 away, more than the 108 needed, so page 2 is next. The clamp sends a pull
    // beyond either end back.
    if (std::abs(displacement) > panelWidth * TurningShare) snappedPage += displacement < 0 ? 1 : -1;
    snappedPage = std::clamp(snappedPage, 0, NumberOfPages(panel) - 1);
    inputStarted = false;
}

void CharacterPanelSystem::Settle(const CharacterPanelComp& panel) {
    constexpr float Rate = 15;  // times the remaining way, a second

    const float target = RestingOffset();
    // The step shrinks with the distance: at 60 frames a second it is 15 / 60, a quarter of what
    // remains.
    pageOffset = MoveTowards(pageOffset, target, std::abs(pageOffset - target) * Rate * DTime::deltaTime);

    for (int j = 0; j < std::ssize(panel.pageDots); ++j) {
        panel.pageDots[j]->color = j == snappedPage ? panel.pageDotSelectedColor : panel.pageDotUnselectedColor;
    }
}

}  // namespace TheGame::Scripts::Character::Systems
