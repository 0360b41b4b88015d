#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::SerializedComponents {

class StampSerialized;

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::SharedData {

struct LevelSettings {
    /// The target. A choice on the track replaces it and its name.
    std::shared_ptr<Texture> flag;
    std::string flagName = "Denmark";

    bool chooseYourFlag = false;
    std::shared_ptr<Texture> flag1;
    std::string flagName1;
    std::shared_ptr<Texture> flag2;
    std::string flagName2;

    std::vector<Ref<StampSerialized>> mandatoryStamps;
    bool stampPenaltyIgnoreOrder = false;
    /// The picture lies across the track, in short units; otherwise along it.
    bool horizontalFlag = false;

    /// Of one unit.
    float FlagLength() const;
    void Fields(FieldVisitor& field);
};

class LevelSettingsMono final : public Behaviour {
public:
    LevelSettings levelSettings;

    void Fields(FieldVisitor& field) override { levelSettings.Fields(field); }
    void OnDrawGizmos() override;
};

}  // namespace BroltGame::SharedData
