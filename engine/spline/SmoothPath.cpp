/*
 * Turns points into a chain of cubic arcs and answers queries by distance along them instead of by
 * curve parameter. The constructor thins the points, chooses a direction at each knot, builds the
 * arcs and then measures them into stations, a table of running distances. At looks a distance up
 * in that table and refines the parameter within one stretch; Nearest searches the table's chords
 * and refines its guess through At.
 */
#include "engine/spline/SmoothPath.h"

#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

Vector3 Mirrored(Vector3 direction, Vector3 axis) { return axis * (2 * Dot(direction, axis)) - direction; }

/// The direction of travel at each point. It leans to the side on which the path runs straighter.
std::vector<Vector3> Directions(const std::vector<Vector3>& points) {
    std::vector<Vector3> chords;
    for (std::size_t i = 1; i < points.size(); ++i) chords.push_back(Normalized(points[i] - points[i - 1]));
    if (chords.size() == 1) return {chords[0], chords[0]};

    // How sharply the path turns at a point: the distance between the unit chords on its two
    // sides. An end has one chord, so it borrows its neighbour's bend.
    const auto bendAt = [&](std::size_t point) {
        constexpr float Least = 1e-6f;  // makes two straights weigh the same
        const std::size_t inner = std::clamp<std::size_t>(point, 1, chords.size() - 1);
        return std::max(Distance(chords[inner - 1], chords[inner]), Least);
    };

    std::vector<Vector3> directions(points.size());
    for (std::size_t i = 1; i < chords.size(); ++i) {
        // A straight before the point gives a lean near 0, which keeps the earlier chord's
        // direction. Bends of 0.3 before and 0.1 after give 0.75, nearer to the later chord.
        const float lean = bendAt(i - 1) / (bendAt(i - 1) + bendAt(i + 1));
        directions[i] = Normalized(Lerp(chords[i - 1], chords[i], lean));
    }
    // Mirroring about the chord makes the end arcs symmetrical, as part of a circle is. It reads
    // the inner directions, so it has to follow the loop.
    directions.front() = Mirrored(directions[1], chords.front());
    directions.back() = Mirrored(directions[chords.size() - 1], chords.back());
    return directions;
}

/// The speed at an arc's ends that brings it nearest to a part of a circle.
float EndSpeed(float chordLength, Vector3 startDirection, Vector3 endDirection) {
    // A right-angled turn over a chord of 1.414 gives 1.414 / 0.854 = 1.657. On a straight the
    // speed equals the chord's length, so the arc runs evenly.
    const float cosine = std::cos(Angle(startDirection, endDirection) * DegToRad / 4);
    return chordLength / (cosine * cosine);
}

}  // namespace

SmoothPath::SmoothPath(std::span<const Vector3> points) {
    std::vector<Vector3> knots;
    for (const Vector3& point : points) {
        // Points too close to the last one kept are dropped, so that every chord is long enough to
        // have a direction.
        if (knots.empty() || Distance(knots.back(), point) > MinDirectionLength) knots.push_back(point);
    }
    if (knots.size() < 2) throw std::invalid_argument("a spline needs two different points");

    const std::vector<Vector3> directions = Directions(knots);
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Vector3 chord = knots[i] - knots[i - 1];
        const float speed = EndSpeed(Magnitude(chord), directions[i - 1], directions[i]);
        const Vector3 start = directions[i - 1] * speed;
        const Vector3 end = directions[i] * speed;
        // At t = 1 the four coefficients add up to the next knot and the velocity equals `end`, so
        // neighbouring arcs meet with the same direction.
        arcs.push_back({knots[i - 1], start, 3.0f * chord - 2.0f * start - end, start + end - 2.0f * chord});
    }
    Measure();
}

SmoothPath::Point SmoothPath::At(double distance) const {
    distance = distance > 0 ? std::min(distance, Length()) : 0;
    // The end marker is left out of the search, so at full length `next` is the marker and the
    // last real stretch is used. The first station lies at 0, so one always precedes `next`.
    const auto next = std::ranges::upper_bound(stations.begin(), stations.end() - 1, distance, {}, &Station::distance);
    const Station& station = *(next - 1);
    const Arc& arc = arcs[station.arc];

    // The speed hardly changes within a stretch: one Newton step after the linear guess is exact enough.
    const auto beyond = static_cast<float>(distance - station.distance);
    const auto stretch = static_cast<float>(next->distance - station.distance);
    float t = Lerp(station.from, station.to, beyond / stretch);
    const float speed = Magnitude(arc.Velocity(t));
    if (speed > MinDirectionLength) {
        t = std::clamp(t + (beyond - arc.Length(station.from, t)) / speed, station.from, station.to);
    }
    return {arc.Position(t), Normalized(arc.Velocity(t))};
}

double SmoothPath::Nearest(Vector3 target) const {
    double nearest = 0;
    float leastGap = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Station& start = stations[i - 1];
        const Vector3 chord = stations[i].position - start.position;
        const float along = Clamp01(Dot(target - start.position, chord) / SqrMagnitude(chord));
        const float gap = SqrMagnitude(start.position + chord * along - target);
        if (gap < leastGap) {
            leastGap = gap;
            nearest = std::lerp(start.distance, stations[i].distance, double{along});
        }
    }

    // From the nearest chord, slide along the path itself for as long as that comes closer.
    constexpr int MaxSlides = 8;
    for (int i = 0; i < MaxSlides; ++i) {
        const Point here = At(nearest);
        const double slid = std::clamp(nearest + Dot(target - here.position, here.direction), 0.0, Length());
        const Point there = At(slid);
        // The slide still left at the new place must be shorter than the one just tried, or the
        // old place stands. A slide of 0, as at a clamped end, also stops here.
        if (std::abs(Dot(target - there.position, there.direction)) >= std::abs(slid - nearest)) break;
        nearest = slid;
    }
    return nearest;
}

float SmoothPath::Arc::Length(float from, float to) const {
    // Simpson's rule.
    const auto speed = [this](float t) { return Magnitude(Velocity(t)); };
    return (speed(from) + 4 * speed((from + to) / 2) + speed(to)) * (to - from) / 6;
}

// Appends to the stations, so it runs once, after the arcs are complete. Two arcs give 64
// stretches and the end marker.
void SmoothPath::Measure() {
    constexpr int StretchesPerArc = 32;

    double distance = 0;
    for (std::size_t arc = 0; arc < arcs.size(); ++arc) {
        for (int i = 0; i < StretchesPerArc; ++i) {
            const float from = static_cast<float>(i) / StretchesPerArc;
            const float to = static_cast<float>(i + 1) / StretchesPerArc;
            stations.push_back({distance, arcs[arc].Position(from), arc, from, to});
            distance += arcs[arc].Length(from, to);
        }
    }
    stations.push_back({distance, arcs.back().Position(1), arcs.size() - 1, 1, 1});
}

}  // namespace Engine
