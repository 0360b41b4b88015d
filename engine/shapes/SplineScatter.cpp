/*
 * Chooses places along one or more splines and draws a prop at each, without scene objects. The
 * first call to `Places` runs through evenly spaced slots, shifts each at random, lets `Choose`
 * fill in the rest and keeps those that are clear of the splines and the end. Later calls return
 * the same list, even if it is empty or the fields have changed since. `CollectDraws` adds the
 * motion on each call, leaving the stored places as they are.
 */
#include "engine/shapes/SplineScatter.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineCurve.h"

namespace Engine {
namespace {

Vector3 Level(Vector3 v) { return {v.x, 0, v.z}; }

float Within(Vector2 range, Random& random) { return random.Range(range.x, range.y); }

/// Splines that are run one after the other.
using Course = std::vector<Ref<SplineCurve>>;

float LengthOf(const Course& course) {
    float length = 0;
    for (const Ref<SplineCurve>& leg : course) length += leg->Length();
    return length;
}

// Needs at least one leg. With legs of 100 and 50, a distance of 120 is 20 along the second. The
// last leg is never passed, so 170 asks it for 70, beyond its end; a negative distance likewise
// goes to the first leg.
SplineSample SampleAlong(const Course& course, float distance) {
    auto leg = course.begin();
    for (; leg + 1 != course.end() && distance > (*leg)->Length(); ++leg) distance -= (*leg)->Length();
    return (*leg)->SampleAt(distance);
}

bool IsClear(const Course& course, Vector3 position, float margin) {
    // A place set at exactly the margin from its own spline may measure slightly less on a bend or
    // through rounding, so 5 percent is allowed: a margin of 10 accepts 9.5.
    constexpr float Slack = 0.95f;
    return std::ranges::all_of(course, [&](const Ref<SplineCurve>& leg) {
        return Magnitude(Level(leg->Project(position).position - position)) >= margin * Slack;
    });
}

}  // namespace

void SplineScatter::Prop::Fields(FieldVisitor& field) {
    field.Required("mesh", mesh);
    field("rotor", rotor);
    field("hub", hub);
    field("spin", spin);
}

void SplineScatter::Fields(FieldVisitor& field) {
    field("props", props);
    field.Required("material", material);
    field("every", every);
    field("jitter", jitter);
    field("beyond", beyond);
    field("clearAtEnd", clearAtEnd);
    field("offset", offset);
    field("height", height);
    field("scale", scale);
    field("turn", turn);
    field("followsHeight", followsHeight);
    field("bob", bob);
    field("drawDistance", drawDistance);
    field("seed", seed);
}

void SplineScatter::OnValidate() {
    // `Places` divides by `every`, and the number of slots grows as it shrinks.
    if (every < 1) throw std::invalid_argument("every must be at least 1");
}

void SplineScatter::CollectDraws(const Camera& camera, DrawList& draws) {
    constexpr float BobRate = 0.9f;  // radians a second

    const auto time = static_cast<float>(Time::Elapsed());
    const Vector3 eye = camera.GetTransform().Position();
    for (const Place& place : Places()) {
        if (Distance(place.position, eye) > drawDistance) continue;

        const float phase = place.position.x + place.position.z;  // so that no two move alike
        const Vector3 lift = Axis::Up * (bob * std::sin(time * BobRate + phase));
        const Matrix4x4 matrix = TRS(place.position + lift, place.rotation, Vector3{place.scale});
        // A place holds an index, so `at` throws if `props` has become shorter since the places
        // were chosen.
        const Prop& prop = props.at(place.prop);
        draws.push_back({prop.mesh.get(), material.get(), matrix});
        if (!prop.rotor) continue;
        const Matrix4x4 turned = TRS(prop.hub, Quaternion::Euler(0, 0, time * prop.spin + phase), Vector3{1});
        // The prop's matrix comes first, so `hub` is in the prop's own space and the rotor shares
        // its lift, rotation and scale.
        draws.push_back({prop.rotor.get(), material.get(), matrix * turned});
    }
}

const std::vector<SplineScatter::Place>& SplineScatter::Places() {
    if (places) return *places;
    places.emplace();
    const Ref<SplineCurve> spline = GetSceneObject().GetComponentInParent<SplineCurve>();
    const Course course = spline ? Course{spline} : Scene::FindObjectsOfType<SplineCurve>();
    if (course.empty() || props.empty()) return *places;

    const float length = LengthOf(course);
    Random random{seed + RoundToInt(length)};  // so that no two tracks look alike
    // The extra 1 counts the slot at the start. For a length of 1000, `every` at 50 and `beyond`
    // at (100, 50), 1150 / 50 + 1 gives 24 slots, from -100 to 1050 before jitter.
    const int count = FloorToInt((beyond.x + length + beyond.y) / every) + 1;
    for (int i = 0; i < count; ++i) {
        const float distance = (static_cast<float>(i) + random.Range(-jitter, jitter)) * every - beyond.x;
        // Chosen before the tests, so that a rejected slot uses up its random numbers as well and
        // does not alter the places after it.
        const Place place = Choose(SampleAlong(course, distance), i % 2 == 0 ? -1 : 1, random);
        if (std::abs(distance - length) >= clearAtEnd && IsClear(course, place.position, offset.x))
            places->push_back(place);
    }
    return *places;
}

SplineScatter::Place SplineScatter::Choose(const SplineSample& sample, float side, Random& random) const {
    // Only the level part of the direction counts, which keeps props upright on a slope.
    const Quaternion along = Quaternion::LookRotation(Level(sample.forward));
    // The order of the random draws from here on is part of the result: changing it gives a
    // different layout for the same seed.
    Place place{static_cast<std::size_t>(random.Range(0, static_cast<int>(props.size())))};
    place.position = sample.position + along * Axis::Right * (side * Within(offset, random));
    place.position.y = (followsHeight ? sample.position.y : GetTransform().Position().y) + Within(height, random);
    place.rotation = along * Quaternion::Euler(0, Within(turn, random), 0);
    place.scale = Within(scale, random);
    return place;
}

}  // namespace Engine
