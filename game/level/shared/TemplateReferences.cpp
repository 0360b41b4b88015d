/*
 * Lists each template and material once, as a name with its field, so that the field visitor and
 * the check for unset fields work from the same list. Fields and FirstMissing both go through
 * EachField and differ only in what they do with a pair.
 */
#include "game/level/shared/TemplateReferences.h"

#include "engine/core/FieldVisitor.h"

namespace BroltGame::SharedData {

// A field of the class that has no line here is neither visited nor checked. The visitor gets
// scene references as well as shared pointers, so it must accept both types.
template <class Visit>
void TemplateReferences::EachField(Visit&& visit) {
    visit("levelCompletePopupTemplate", levelCompletePopupTemplate);
    visit("levelFailedPopupTemplate", levelFailedPopupTemplate);
    visit("bonusCollectibleTemplate", bonusCollectibleTemplate);
    visit("bonusCollectibleUpgradeEffectTemplate", bonusCollectibleUpgradeEffectTemplate);
    visit("speedUpgradeEffectTemplate", speedUpgradeEffectTemplate);
    visit("lengthUpgradeEffectTemplate", lengthUpgradeEffectTemplate);
    visit("startPopupTemplate", startPopupTemplate);
    visit("horizontalSignTemplate", horizontalSignTemplate);
    visit("verticalSignTemplate", verticalSignTemplate);
    visit("levelCharacterPopupTemplate", levelCharacterPopupTemplate);
    visit("flagBurningMaterial", flagBurningMaterial);
    visit("flagBurningParticleTemplate", flagBurningParticleTemplate);
    visit("paintParticleEntityTemplate", paintParticleEntityTemplate);
    visit("flagPieceTemplate", flagPieceTemplate);
    visit("collectibleTemplate", collectibleTemplate);
    visit("fillMaterial", fillMaterial);
    visit("paintWithTextureMaterial", paintWithTextureMaterial);
    visit("paintMaterial", paintMaterial);
    visit("linePaintMaterial", linePaintMaterial);
    visit("blitWithFlipMaterial", blitWithFlipMaterial);
}

void TemplateReferences::Fields(FieldVisitor& field) { EachField(field); }

std::string_view TemplateReferences::FirstMissing() {
    std::string_view missing;
    EachField([&](std::string_view name, const auto& value) {
        // Keeps the earliest gap in list order: with fillMaterial and paintMaterial both unset,
        // the result is "fillMaterial". The view points at a string literal, so it stays valid
        // after the call.
        if (!value && missing.empty()) missing = name;
    });
    return missing;
}

}  // namespace BroltGame::SharedData
