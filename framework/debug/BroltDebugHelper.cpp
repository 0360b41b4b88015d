/*
 * Gathers texts as they are added and draws them as screen labels when OnGUI runs, which also
 * empties the list.
 */
#include "framework/debug/BroltDebugHelper.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Gui.h"

namespace BroltLib::DebugUtils {

BroltDebugHelper& BroltDebugHelper::Helper() {
    static Ref<BroltDebugHelper> helper;
    if (!helper) {
        SceneObject& object = Scene::CreateObject("Brolt Debug Helper");
        Scene::KeepAcrossLoads(object);
        helper = object.AddComponent<BroltDebugHelper>();
    }
    return *helper;
}

void BroltDebugHelper::Add(TextInfo info) {
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) textInfos.clear();  // of an undrawn frame
    textInfos.push_back(std::move(info));
}

void BroltDebugHelper::OnGUI() {
    const Ref<Camera> camera = Camera::Main();
    for (const TextInfo& info : std::exchange(textInfos, {})) {
        // Without a main camera the point stays zero, so the test on z fails and the texts are
        // dropped undrawn.
        const Vector3 point = camera ? camera->WorldToScreenPoint(info.pos) : Vector3{};
        // Screen points count y upwards and labels downwards: y = 100 on a screen 1080 high
        // becomes 980.
        if (point.z > 0) Gui::Label({point.x, Screen::Height() - point.y}, info.text, {info.fontSize, info.color});
    }
}

}  // namespace BroltLib::DebugUtils
