/*
 * Hooks an object's camera or canvas to the main camera, which is looked up at the moment of each
 * call.
 */
#include "game/level/camera/CameraHelpers.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace BroltGame::CameraSystems {

void OverlayCameraMono::OnDisable() {
    // There may be no main camera, for instance while a scene is being taken down.
    if (const Ref<Camera> main = Camera::Main()) std::erase(main->stack, GetSceneObject().GetComponent<Camera>());
}

void OverlayCameraMono::AddToStack() {
    OnDisable();  // never twice
    if (const Ref<Camera> main = Camera::Main()) main->stack.push_back(GetSceneObject().GetComponent<Camera>());
}

void CameraScreenSpaceCanvas::Awake() {
    Canvas& canvas = *GetSceneObject().GetComponent<Canvas>();
    canvas.renderMode = RenderMode::Camera;
    // Set once, so a later change of main camera isn't followed.
    canvas.camera = Camera::Main();
    canvas.planeDistance = 1;
}

}  // namespace BroltGame::CameraSystems
