/*
 * Gives animator states and parameters one spelling, as text and as the hash of that text. A state
 * has a pair of constants: the StateName one holds the text and the State one is hashed from it,
 * so changing the text changes both. Parameters have only the hash. No layer is recorded here;
 * AnimationControllers.h adds it by building on the names. As the constants are inline, many
 * sources can include the header and still share one definition of each.
 */
#pragma once

#include <string_view>

#include "engine/animation/Animator.h"

/// The names and ids of the animators' states and parameters.
namespace AnimationConstants {

// The views point at string literals, so they stay valid for the whole run and can be used in
// constant expressions such as the LayerState constants. The compiler does not check the text
// against the animators' content, so a misspelling still builds.
inline constexpr std::string_view Carry01StateName = "Carry01";
inline constexpr std::string_view Carry02StateName = "Carry02";
inline constexpr std::string_view Carry03StateName = "Carry03";
inline constexpr std::string_view Carry02_MirroredStateName = "Carry02_Mirrored";
inline constexpr std::string_view Carry03_MirroredStateName = "Carry03_Mirrored";
// Shared by two controllers in AnimationControllers.h, so a new text here changes the state that
// both of them ask for.
inline constexpr std::string_view SaluteStateName = "Salute";
inline constexpr std::string_view CryingStateName = "Crying";
inline constexpr std::string_view Carry_Female_LStateName = "Carry_Female_L";
inline constexpr std::string_view Carry_Female_RStateName = "Carry_Female_R";
inline constexpr std::string_view RunningStateName = "Running";
inline constexpr std::string_view Jump_RStateName = "Jump_R";
inline constexpr std::string_view Fall_LStateName = "Fall_L";
inline constexpr std::string_view Fall_RStateName = "Fall_R";
inline constexpr std::string_view Jump_LStateName = "Jump_L";
inline constexpr std::string_view FallToRun_LStateName = "FallToRun_L";
inline constexpr std::string_view FallToRun_RStateName = "FallToRun_R";
inline constexpr std::string_view Idle_LStateName = "Idle_L";
inline constexpr std::string_view Idle_RStateName = "Idle_R";
inline constexpr std::string_view Sitting_In_CarStateName = "Sitting_In_Car";
inline constexpr std::string_view LevelCompletePopUp_ArrowAnimStateName = "LevelCompletePopUp_ArrowAnim";
inline constexpr std::string_view crystalStateName = "crystal";
inline constexpr std::string_view FlapStateName = "Flap";
inline constexpr std::string_view buzzSawStateName = "buzzSaw";
inline constexpr std::string_view pendulumAxeStateName = "pendulumAxe";
inline constexpr std::string_view TestState1StateName = "TestState1";
inline constexpr std::string_view HandIcon_UI_AnimStateName = "HandIcon_UI_Anim";

// Const rather than constexpr, so the hash may be worked out at start-up. A static that uses an id
// in its initialiser should be defined below the include of this header, which puts the id first.
inline const int Carry01State = Engine::Animator::StringToHash(Carry01StateName);
inline const int Carry02State = Engine::Animator::StringToHash(Carry02StateName);
inline const int Carry03State = Engine::Animator::StringToHash(Carry03StateName);
inline const int Carry02_MirroredState = Engine::Animator::StringToHash(Carry02_MirroredStateName);
inline const int Carry03_MirroredState = Engine::Animator::StringToHash(Carry03_MirroredStateName);
inline const int SaluteState = Engine::Animator::StringToHash(SaluteStateName);
inline const int CryingState = Engine::Animator::StringToHash(CryingStateName);
inline const int Carry_Female_LState = Engine::Animator::StringToHash(Carry_Female_LStateName);
inline const int Carry_Female_RState = Engine::Animator::StringToHash(Carry_Female_RStateName);
inline const int RunningState = Engine::Animator::StringToHash(RunningStateName);
inline const int Jump_RState = Engine::Animator::StringToHash(Jump_RStateName);
inline const int Fall_LState = Engine::Animator::StringToHash(Fall_LStateName);
inline const int Fall_RState = Engine::Animator::StringToHash(Fall_RStateName);
inline const int Jump_LState = Engine::Animator::StringToHash(Jump_LStateName);
inline const int FallToRun_LState = Engine::Animator::StringToHash(FallToRun_LStateName);
inline const int FallToRun_RState = Engine::Animator::StringToHash(FallToRun_RStateName);
// The id alone does not say that this state is on layer 1, as AnimationControllers.h has it. Code
// that plays it by id must pass the layer itself.
inline const int Idle_LState = Engine::Animator::StringToHash(Idle_LStateName);
inline const int Idle_RState = Engine::Animator::StringToHash(Idle_RStateName);
inline const int Sitting_In_CarState = Engine::Animator::StringToHash(Sitting_In_CarStateName);
inline const int LevelCompletePopUp_ArrowAnimState =
    Engine::Animator::StringToHash(LevelCompletePopUp_ArrowAnimStateName);
inline const int crystalState = Engine::Animator::StringToHash(crystalStateName);
inline const int FlapState = Engine::Animator::StringToHash(FlapStateName);
inline const int buzzSawState = Engine::Animator::StringToHash(buzzSawStateName);
inline const int pendulumAxeState = Engine::Animator::StringToHash(pendulumAxeStateName);
inline const int TestState1State = Engine::Animator::StringToHash(TestState1StateName);
inline const int HandIcon_UI_AnimState = Engine::Animator::StringToHash(HandIcon_UI_AnimStateName);

// The last word of each identifier is the parameter's kind and not part of the hashed text:
// FloatParamFloat is the hash of FloatParam. The kind tells which setter fits, here SetFloat.
inline const int FloatParamFloat = Engine::Animator::StringToHash("FloatParam");
inline const int IntParamInt = Engine::Animator::StringToHash("IntParam");
inline const int TriggerParamTrigger = Engine::Animator::StringToHash("TriggerParam");
inline const int BoolParamBool = Engine::Animator::StringToHash("BoolParam");

}  // namespace AnimationConstants
