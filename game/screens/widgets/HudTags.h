#pragma once

#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"

namespace BroltGame::UI {

/// With a `TextComp`: the label that shows the level's number.
struct LevelNoComp : IComponentIgnoreData {};
class LevelNoSerialized final : public SerializedTag<LevelNoComp> {};

struct RestartButtonComp : IComponentIgnoreData {};
class RestartButtonSerialized final : public SerializedTag<RestartButtonComp> {};

/// Leads on from the level-complete screen and from the map.
struct ContinueButtonComp {};
class ContinueButtonSerialized final : public SerializedValue<ContinueButtonComp> {};

}  // namespace BroltGame::UI
