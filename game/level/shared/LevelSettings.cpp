/*
 * Binds a level's settings to their field names, picks the length of a flag unit from the way the
 * picture lies, and labels the mandatory stamps in the scene.
 */
#include "game/level/shared/LevelSettings.h"

#include "engine/core/FieldVisitor.h"
#include "framework/debug/BrxDebug.h"
#include "game/level/shared/Constants.h"
#include "game/level/stamps/StampComp.h"

namespace BroltGame::SharedData {

float LevelSettings::FlagLength() const {
    return horizontalFlag ? Constants::HorizontalFlagLength : Constants::VerticalFlagLength;
}

void LevelSettings::Fields(FieldVisitor& field) {
    field("flag", flag);
    field("flagName", flagName);
    field("chooseYourFlag", chooseYourFlag);
    field("flag1", flag1);
    field("flagName1", flagName1);
    field("flag2", flag2);
    field("flagName2", flagName2);
    field("mandatoryStamps", mandatoryStamps);
    field("stampPenaltyIgnoreOrder", stampPenaltyIgnoreOrder);
    field("horizontalFlag", horizontalFlag);
}

void LevelSettingsMono::OnDrawGizmos() {
    constexpr Vector3 LabelOffset{0, 15, 0};

    // Counts from 0 in list order, so the labels show the place of each stamp in the list. The 0
    // before the number is fixed text: the first is "Stamp 00" and the eleventh "Stamp 010".
    int position = 0;
    for (const Ref<StampSerialized>& stamp : levelSettings.mandatoryStamps) {
        BrxDebug::DrawTextOnGizmos("Stamp 0" + std::to_string(position++),
                                   stamp->GetTransform().Position() + LabelOffset, Colors::White);
    }
}

}  // namespace BroltGame::SharedData
