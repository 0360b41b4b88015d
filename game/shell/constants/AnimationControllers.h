/*
 * Pairs state names with the layer they are on, grouped in a namespace for each controller, so
 * that callers need not pass hashes and layer numbers around. A LayerState holds no animator: the
 * caller hands one to each call, and the same constant serves many of them. Playing goes through
 * the hash of the name, while asking what runs compares the name itself. Parameters are not tied
 * to a layer here and are set through the free functions at the end.
 */
#pragma once

#include "game/shell/constants/AnimationConstants.h"

/// Each controller's states, on their layers: `PopCharacterAnimController::Carry_Female_L.Play(animator)`.
namespace AnimationConstants {

using Engine::Animator;

// Keeps the name rather than the ready hash, which lets the constants below be constexpr and gives
// IsPlaying the text it compares. The price is a hash on each Play.
struct LayerState {
    std::string_view name;
    int layer = 0;

    void Play(Animator& animator) const { animator.Play(Animator::StringToHash(name), layer); }
    void Play(Animator& animator, float normalizedTime) const {
        animator.Play(Animator::StringToHash(name), layer, normalizedTime);
    }
    // Looks at this state's own layer only, so a state of the same name running on another layer
    // does not count.
    bool IsPlaying(Animator& animator) const { return animator.CurrentState(layer).IsName(name); }
};

namespace CharacterAnimController {
inline constexpr LayerState Carry01{Carry01StateName};
inline constexpr LayerState Carry02{Carry02StateName};
inline constexpr LayerState Carry03{Carry03StateName};
inline constexpr LayerState Carry02_Mirrored{Carry02_MirroredStateName};
inline constexpr LayerState Carry03_Mirrored{Carry03_MirroredStateName};
inline constexpr LayerState Salute{SaluteStateName};
inline constexpr LayerState Crying{CryingStateName};
}  // namespace CharacterAnimController

namespace characterFemale02AnimController {
inline constexpr LayerState Carry_Female_L{Carry_Female_LStateName};
inline constexpr LayerState Carry_Female_R{Carry_Female_RStateName};
inline constexpr LayerState Running{RunningStateName};
inline constexpr LayerState Jump_R{Jump_RStateName};
inline constexpr LayerState Fall_L{Fall_LStateName};
inline constexpr LayerState Fall_R{Fall_RStateName};
inline constexpr LayerState Jump_L{Jump_LStateName};
inline constexpr LayerState FallToRun_L{FallToRun_LStateName};
inline constexpr LayerState FallToRun_R{FallToRun_RStateName};
// Layer 1, unlike the states above: Idle_L.Play asks for layer 1 and Running.Play for layer 0.
inline constexpr LayerState Idle_L{Idle_LStateName, 1};
inline constexpr LayerState Idle_R{Idle_RStateName, 1};
}  // namespace characterFemale02AnimController

namespace FemaleCharacterAnimController {
// The same text as in CharacterAnimController, yet a constant of its own, so the layer can be
// changed for one controller without touching the other.
inline constexpr LayerState Salute{SaluteStateName};
inline constexpr LayerState Crying{CryingStateName};
inline constexpr LayerState Carry_Female_L{Carry_Female_LStateName};
inline constexpr LayerState Carry_Female_R{Carry_Female_RStateName};
inline constexpr LayerState Sitting_In_Car{Sitting_In_CarStateName};
}  // namespace FemaleCharacterAnimController

namespace PopCharacterAnimController {
inline constexpr LayerState Carry_Female_L{Carry_Female_LStateName};
inline constexpr LayerState Carry_Female_R{Carry_Female_RStateName};
}  // namespace PopCharacterAnimController

namespace Container {
inline constexpr LayerState LevelCompletePopUp_ArrowAnim{LevelCompletePopUp_ArrowAnimStateName};
}  // namespace Container

namespace crystal {
inline constexpr LayerState crystal{crystalStateName};
}  // namespace crystal

namespace flagSmallAnimController {
inline constexpr LayerState Flap{FlapStateName};
}  // namespace flagSmallAnimController

namespace buzzSaw {
inline constexpr LayerState buzzSaw{buzzSawStateName};
}  // namespace buzzSaw

namespace pendulumAxe {
inline constexpr LayerState pendulumAxe{pendulumAxeStateName};
}  // namespace pendulumAxe

namespace TestAC {
inline constexpr LayerState TestState1{TestState1StateName};
}  // namespace TestAC

namespace TutorialContainer {
inline constexpr LayerState HandIcon_UI_Anim{HandIcon_UI_AnimStateName};
}  // namespace TutorialContainer

inline void TestAC_SetFloat_FloatParam(Animator& animator, float value) { animator.SetFloat(FloatParamFloat, value); }
// Despite SetTrigger in its name, this sets an integer parameter. The trigger is set by
// TestAC_SetTrigger_TriggerParam.
inline void TestAC_SetTrigger_IntParam(Animator& animator, int value) { animator.SetInteger(IntParamInt, value); }
inline void TestAC_SetBool_BoolParam(Animator& animator, bool value) { animator.SetBool(BoolParamBool, value); }
inline void TestAC_SetTrigger_TriggerParam(Animator& animator) { animator.SetTrigger(TriggerParamTrigger); }
inline void TestAC_ResetTrigger_TriggerParam(Animator& animator) { animator.ResetTrigger(TriggerParamTrigger); }

}  // namespace AnimationConstants
