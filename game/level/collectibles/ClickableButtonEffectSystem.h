#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "game/shell/Namespaces.h"
#include "scene/binding/SerializedComponent.h"
#include "scene/binding/TransformComp.h"
#include "scene/tween/TweenFactory.h"

namespace BroltGame::SerializedComponents {

/// A button that wobbles for attention.
struct ClickableEffectComp : IComponentIgnoreData {};

class ClickableButtonEffectSerialized final : public SerializedValue<ClickableEffectComp> {};

}  // namespace BroltGame::SerializedComponents

namespace BroltGame::Systems {

class ClickableButtonEffectSystem final : public System {
public:
    void Update() override;

private:
    void Fields(Injector& fill) override { fill(clickableButtonFilter); }

    Filter<ClickableEffectComp, TransformComp>* clickableButtonFilter = nullptr;
};

/// Begins a chain that shakes a piece of UI from side to side.
TweenFactory& Wobble(Entity entity);

/// Shakes a diamond counter, from rest, to say that it holds too few.
void WobbleRefusal(Entity counter);

}  // namespace BroltGame::Systems
