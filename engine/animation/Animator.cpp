/*
 * Moves every enabled animator on once per `AdvanceAll`: its layer players take the time first,
 * then the rig is posed from them, then the behaviours beside it get their IK calls. What it plays
 * with is made late: `Layers()` builds the players and parameter values on first use, and the
 * first `Advance` builds the rig. Code that reads `layers`, `parameters` or `playing` therefore
 * has to go through `Layers()` first. The enabled list is shared by all animators and kept by
 * `OnEnable` and `OnDisable`.
 */
#include "engine/animation/Animator.h"

#include <cstdint>
#include <stdexcept>

#include "engine/animation/AnimationLayerPlayer.h"
#include "engine/animation/AnimationRig.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// In the order of enabling, which is also the order in which animators advance.
std::vector<Ref<Animator>> enabledAnimators;

/// What the main camera sees in this frame.
class MainView {
public:
    MainView() {
        const Ref<Camera> camera = Camera::Main();
        // Without a main camera the mask stays empty, so `MaySee` says yes to everything and
        // nothing is culled.
        if (!camera) return;
        frustum = camera->FrustumPlanes();
        layers = camera->cullingMask;
    }

    /// What is on a layer that the main camera leaves to others may be seen by those.
    bool MaySee(const Animator& animator) const {
        if (animator.cullRadius <= 0 || !Layers::Contains(layers, animator.GetSceneObject().layer)) return true;
        // The radius is doubled because the box takes its full width: a radius of 1.5 gives a box
        // 3 across.
        return Intersects(frustum, {animator.GetTransform().Position(), Vector3(2 * animator.cullRadius)});
    }

private:
    Frustum frustum;
    LayerMask layers = 0;
};

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return id == Animator::StringToHash(name); }

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    // FNV-1a
    constexpr std::uint32_t Basis = 2166136261;
    constexpr std::uint32_t Prime = 16777619;

    std::uint32_t hash = Basis;
    // The cast keeps bytes above 127 from being sign-extended, which would change the hash where
    // `char` is signed. The product wraps modulo 2^32, and ids may come out negative: "a" gives
    // 0xE40C292C.
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * Prime;
    return static_cast<int>(hash);
}

void Animator::Play(int state, int layer) {
    AnimationLayerPlayer& player = LayerOfState(state, layer);
    // Calling this each frame with the same state is harmless, while the overload below restarts
    // the state every time.
    if (player.State().id != state) player.FadeTo(player.StateIndex(state));
}

void Animator::Play(int state, int layer, float normalizedTime) {
    AnimationLayerPlayer& player = LayerOfState(state, layer);
    player.CutTo(player.StateIndex(state), normalizedTime);
}

AnimatorStateInfo Animator::CurrentState(int layer) { return {Layer(layer).State().id, Layer(layer).NormalizedTime()}; }

float Animator::LayerWeight(int layer) { return Layer(layer).Weight(); }
void Animator::SetLayerWeight(int layer, float weight) { Layer(layer).SetWeight(weight); }

void Animator::SetFloat(int parameter, float value) { ParameterValue(parameter) = value; }
// Every kind of parameter is stored as a float, so whole numbers are exact only up to 16,777,216
// in size.
void Animator::SetInteger(int parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
void Animator::SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
void Animator::SetTrigger(int parameter) { SetBool(parameter, true); }
void Animator::ResetTrigger(int parameter) { SetBool(parameter, false); }
float Animator::Parameter(int parameter) { return ParameterValue(parameter); }

Ref<Transform> Animator::FindBone(std::string_view name) const { return AnimationRig::Find(GetTransform(), name); }

void Animator::AdvanceAll(float deltaTime) {
    const MainView view;
    // A copy, because inverse kinematics may switch animators on and off.
    static std::vector<Ref<Animator>> due;
    // Being static, the list keeps its capacity between frames. An animator enabled during the
    // loop waits for the next frame; one that is disabled or destroyed meanwhile is caught by the
    // test below.
    due = enabledAnimators;
    for (const Ref<Animator>& animator : due) {
        if (!animator || !animator->IsActiveAndEnabled() || !animator->controller) continue;
        const bool seen = view.MaySee(*animator);
        animator->Guard([target = animator.Get(), deltaTime, seen] { target->Advance(deltaTime, seen); });
    }
}

void Animator::Fields(FieldVisitor& field) {
    field("controller", controller);
    field("speed", speed);
    field("cullRadius", cullRadius);
}

void Animator::OnValidate() {
    // Binding refuses a clip that names an object which is not there.
    if (controller) [[maybe_unused]]
        const AnimationRig trial(*controller, GetTransform());
}

void Animator::OnEnable() { enabledAnimators.emplace_back(this); }
void Animator::OnDisable() { std::erase(enabledAnimators, Ref<Animator>(this)); }

std::vector<AnimationLayerPlayer>& Animator::Layers() {
    if (playing) return layers;
    if (!controller) throw std::logic_error("the animator has no controller");

    // Holding the controller here keeps the layers that the players were built from alive, even
    // when the public `controller` is given another value later. From then on this one counts.
    playing = controller;
    for (const auto& layer : playing->Layers()) layers.emplace_back(*playing, layer);
    // Same order as in the controller, so that `ParameterIndex` serves as an index into
    // `parameters`.
    for (const auto& parameter : playing->Parameters()) parameters.push_back(parameter.initialValue);
    return layers;
}

AnimationLayerPlayer& Animator::Layer(int layer) {
    // The call to `Layers()` in the test also fills `layers`, so the index below is good on the
    // very first use.
    if (layer < 0 || layer >= std::ssize(Layers())) throw std::out_of_range("the animator has no such layer");
    return layers[layer];
}

AnimationLayerPlayer& Animator::LayerOfState(int state, int layer) {
    if (layer != AnyLayer) return Layer(layer);
    const auto found = std::ranges::find_if(Layers(), [state](const auto& player) { return player.HasState(state); });
    // A state that no layer has falls to the base layer, where the caller's `StateIndex` has to
    // deal with it.
    return found == layers.end() ? Layer(0) : *found;
}

float& Animator::ParameterValue(int parameter) {
    // Called for its effect: `playing` is null and `parameters` empty until then.
    Layers();
    return parameters[playing->ParameterIndex(parameter)];
}

void Animator::Advance(float deltaTime, bool seen) {
    // Runs for unseen animators too, so their states and transitions keep up and they reappear at
    // the right place. The parameters are passed along because transitions test them.
    for (AnimationLayerPlayer& layer : Layers()) layer.Advance(deltaTime * speed, parameters);
    // The first pose is never skipped: the camera may still be on its way to its place.
    if (rig && (!seen || std::ranges::none_of(layers, &AnimationLayerPlayer::Changed))) return;

    // Made at the first pose and no earlier, because the places where the targets stand at this
    // moment are what the clips move them from.
    if (!rig) rig = std::make_unique<AnimationRig>(*playing, GetTransform());
    rig->Pose(layers);
    // Comes after the pose, so that callbacks correct a finished one. When the pose is skipped
    // above, these calls are skipped with it.
    RunIkPass();
}

void Animator::RunIkPass() {
    const auto& behaviours = GetSceneObject().Behaviours();
    // All behaviours finish one layer before any of them gets the next.
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        // By index, because a callback may add behaviours.
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            if (behaviours[i]->IsActiveAndEnabled()) behaviours[i]->OnAnimatorIK(layer);
        }
    }
}

}  // namespace Engine
