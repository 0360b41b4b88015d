/*
 * Reads the list of levels from authored content; each entry must give its flag, name and scene,
 * while the list itself is optional.
 */
#include "game/screens/selection/LevelInfoMono.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"

namespace BroltGame::LevelSelection {

void LevelInfoMono::LevelInfo::Fields(FieldVisitor& field) {
    field.Required("flagSprite", flagSprite);
    field.Required("flagName", flagName);
    field.Required("scene", scene);
}

void LevelInfoMono::Fields(FieldVisitor& field) { field("levelInfo", levelInfo); }

}  // namespace BroltGame::LevelSelection
