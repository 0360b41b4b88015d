/*
 * Ties a station to a place on a spline. While content loads, OnValidate finds that place if none
 * was authored, and AddComponent copies the result into the entity's SplinePositionComp. The
 * static functions answer the same question for a free point: they project it onto the splines,
 * and Project then also drops the sample onto the surface of the matching road mesh.
 */
#include "game/level/track/SplinePositionComp.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/debug/BrxDebug.h"
#include "game/level/track/SplineData.h"

namespace BroltGame::SerializedComponents {
namespace {

SplineSample ProjectOnRoads(std::vector<Ref<SplineCurve>> splines, Vector3 point, Ref<SplineCurve>& spline) {
    // The list came in by value, so the caller's own list keeps its flight path.
    std::erase_if(splines, [](Ref<SplineCurve> each) { return each->GetSceneObject().tag == FlyEndSplineTag; });
    return SplineData{.splines = std::move(splines)}.Project(point, spline);
}

/// Gives the road a collider on a layer of its own, for as long as one ray takes.
void DropOnto(SplineMesh& road, SplineSample& sample) {
    // The ray starts 5 above the sample and is 10 long, so it reaches surfaces down to 5 below it.
    // On a miss the sample keeps its place on the spline.
    constexpr float RayHeight = 5;
    constexpr float RayLength = 10;
    constexpr float RayShownFor = 1;

    SceneObject& object = road.GetSceneObject();
    // The ray's mask holds this layer alone, so colliders on other layers cannot stop it. The old
    // layer is put back at the end.
    const int layer = std::exchange(object.layer, Layers::NameToLayer("Ignore Raycast"));
    auto& surface = object.AddComponent<MeshCollider>();
    surface.sharedMesh = road.CombinedMesh();

    const Ray ray{sample.position + sample.up * RayHeight, -sample.up};
    if (const auto hit = Physics::Raycast(ray, RayLength, LayerMask{1} << object.layer)) sample.position = hit->point;
    BrxDebug::DrawRay(ray, RayLength, Colors::Red, RayShownFor);

    // Removed at once, so that it is gone before Project tries the next road on the same spline.
    Scene::DestroyImmediate(surface);
    object.layer = layer;
}

}  // namespace

float SplinePositionComp::LaneOf(const Transform& station) const {
    const SplineSample sample = Sample();
    const Vector3 offset = station.Position() - sample.position;
    // The dot product gives only the side, and the offset's length gives the size: 3 to the left
    // is -3.
    return Dot(offset, sample.Right()) < 0 ? -Magnitude(offset) : Magnitude(offset);
}

void SplinePositionSerialized::Fields(FieldVisitor& field) {
    SerializedComponent::Fields(field);
    field("splinePos", splinePos);
    field("spline", spline);
    field("heightOffset", heightOffset);
    field("snapType", snapType);
    field("child", child);
}

void SplinePositionSerialized::OnValidate() {
    if (spline || snapType == SnapType::NoAutoSnap) return;
    // The call fills `spline` too, so the pair stays consistent.
    splinePos = ProjectInOwnFile(GetTransform(), spline).percent;
}

void SplinePositionSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<SplinePositionComp>() = {spline, splinePos};
}

Ref<SplineCurve> SplinePositionSerialized::GetClosestSpline(Vector3 point) {
    Ref<SplineCurve> closest;
    ProjectOnRoads(Scene::FindObjectsOfType<SplineCurve>(), point, closest);
    return closest;
}

SplineSample SplinePositionSerialized::Project(Vector3 point, Ref<SplineCurve>& spline) {
    // `up` has to be corrected before the drop, because DropOnto casts its ray along it.
    SplineSample sample = FixSampleUp(ProjectOnRoads(Scene::FindObjectsOfType<SplineCurve>(), point, spline));
    for (const Ref<SplineMesh>& road : Scene::FindObjectsOfType<SplineMesh>()) {
        if (spline && road->spline == spline) DropOnto(*road, sample);
    }
    return sample;
}

SplineSample SplinePositionSerialized::ProjectInOwnFile(Transform& transform, Ref<SplineCurve>& spline) {
    const auto splines = transform.Root().GetSceneObject().GetComponentsInChildren<SplineCurve>();
    return ProjectOnRoads(splines, transform.Position(), spline);
}

SplineSample SplinePositionSerialized::FixSampleUp(SplineSample sample) {
    // The double cross product removes the part of `up` that runs along `forward`: with (0, 1, 1)
    // and (0, 0, 1) it leaves (0, 1, 0).
    sample.up = Normalized(Cross(sample.forward, Cross(sample.up, sample.forward)));
    return sample;
}

std::vector<Ref<SplineCurve>> SplinePositionSerialized::GetSplinesSorted(Vector3 point) {
    std::vector<Ref<SplineCurve>> splines = Scene::FindObjectsOfType<SplineCurve>();
    // A stable sort keeps equally distant splines in the order in which the scene listed them.
    std::ranges::stable_sort(splines, {},
                             [point](Ref<SplineCurve> each) { return Distance(each->Project(point).position, point); });
    return splines;
}

}  // namespace BroltGame::SerializedComponents
