/*
 * Names the physics layers in one place and turns each name into its number through the engine's
 * layer table at the moment of the call.
 */
#pragma once

#include "engine/scene/Layers.h"

/// The layers' names and numbers. The numbers are looked up, as content adds layers when the game starts.
namespace PhysicsLayers {

inline constexpr const char* Default = "Default";
inline constexpr const char* TransparentFX = "TransparentFX";
// The text has a space that the identifier leaves out.
inline constexpr const char* IgnoreRaycast = "Ignore Raycast";
inline constexpr const char* Overlay = "Overlay";
inline constexpr const char* Water = "Water";
inline constexpr const char* UI = "UI";
inline constexpr const char* Flag = "Flag";
inline constexpr const char* FlagListener = "FlagListener";
inline constexpr const char* Road = "Road";
inline constexpr const char* Character = "Character";

// A function and not a constant, since a number taken during static initialisation would come
// before content has added its layers. Asking again where the number is needed keeps to that
// order.
inline int DefaultLayer() { return Engine::Layers::NameToLayer(Default); }
inline int TransparentFXLayer() { return Engine::Layers::NameToLayer(TransparentFX); }
inline int IgnoreRaycastLayer() { return Engine::Layers::NameToLayer(IgnoreRaycast); }
inline int OverlayLayer() { return Engine::Layers::NameToLayer(Overlay); }
inline int WaterLayer() { return Engine::Layers::NameToLayer(Water); }
inline int UILayer() { return Engine::Layers::NameToLayer(UI); }
inline int FlagLayer() { return Engine::Layers::NameToLayer(Flag); }
inline int FlagListenerLayer() { return Engine::Layers::NameToLayer(FlagListener); }
inline int RoadLayer() { return Engine::Layers::NameToLayer(Road); }
inline int CharacterLayer() { return Engine::Layers::NameToLayer(Character); }

}  // namespace PhysicsLayers
