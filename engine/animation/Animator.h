#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {

class AnimationLayerPlayer;
class AnimationRig;
class AnimatorController;
class Transform;

/// What one layer of an animator is playing.
struct AnimatorStateInfo {
    int id = 0;
    /// The whole part counts finished cycles, the fraction is the place in the current one.
    float normalizedTime = 0;

    bool IsName(std::string_view name) const;
};

/// Plays a controller's clips on its own object and on those below it, after every `Update` and before `LateUpdate`.
/// Clips move their targets relative to where these stood when the animator first posed them.
/// The behaviours beside it then get `OnAnimatorIK` for each layer.
/// A disabled animator leaves them as they are. An unknown state, layer or parameter throws.
class Animator final : public Behaviour {
public:
    /// Stands for the first layer that has the state.
    static constexpr int AnyLayer = -1;

    /// Fixed once the animator has been used.
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    /// When positive, nothing is posed while no camera sees this far around the object; time still passes.
    float cullRadius = 0;

    Animator();
    ~Animator() override;

    /// The id of a state or parameter.
    static int StringToHash(std::string_view name);

    /// Fades into the state from its start. A state that is already playing goes on.
    void Play(int state, int layer = AnyLayer);
    /// Cuts to that point of the state.
    void Play(int state, int layer, float normalizedTime);
    AnimatorStateInfo CurrentState(int layer);

    float LayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    void SetFloat(int parameter, float value);
    void SetInteger(int parameter, int value);
    void SetBool(int parameter, bool value);
    /// Stays set until a transition uses it up.
    void SetTrigger(int parameter);
    void ResetTrigger(int parameter);
    /// A switch or trigger reads as 0 or 1.
    float Parameter(int parameter);

    /// The first object of that name below the animator, or null.
    Ref<Transform> FindBone(std::string_view name) const;

    /// Lets time pass for all enabled animators. The frame loop calls it.
    static void AdvanceAll(float deltaTime);

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<AnimationLayerPlayer>& Layers();
    AnimationLayerPlayer& Layer(int layer);
    AnimationLayerPlayer& LayerOfState(int state, int layer);
    float& ParameterValue(int parameter);
    void Advance(float deltaTime, bool seen);
    void RunIkPass();

    /// The controller that the layers point into.
    std::shared_ptr<const AnimatorController> playing;
    std::vector<AnimationLayerPlayer> layers;
    std::vector<float> parameters;
    std::unique_ptr<AnimationRig> rig;
};

}  // namespace Engine
