/*
 * Collects coloured line segments in one list shared by all callers. The wire shapes break down
 * into segments that end in `Debug::DrawLine`, the one place that adds to the list, so its editor
 * check covers them too. A segment stays until `ForgetLinesUntil` gets a time at or past its end.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

std::vector<Debug::Line> lines;

// `first` and `second` span the circle's plane, and their length is its radius.
void DrawCircle(Vector3 center, Vector3 first, Vector3 second, Color color) {
    constexpr int Segments = 16;
    const auto point = [&](int i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Segments;
        return center + first * std::cos(angle) + second * std::sin(angle);
    };
    for (int i = 0; i < Segments; ++i) Debug::DrawLine(point(i), point(i + 1), color);
}

}  // namespace

void Debug::DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    if (Platform::IsEditor()) lines.push_back({from, to, color, Time::Elapsed() + duration});
}

const std::vector<Debug::Line>& Debug::Lines() { return lines; }

void Debug::ForgetLinesUntil(double time) {
    // `<=` matters for duration 0: such a line ends at the very time it was added, and must go
    // even if the clock has not moved since.
    std::erase_if(lines, [&](const Line& line) { return line.endTime <= time; });
}

void Gizmos::DrawLine(Vector3 from, Vector3 to, Color color) { Debug::DrawLine(from, to, color); }

void Gizmos::DrawSphere(Vector3 center, float radius, Color color) {
    DrawCircle(center, Axis::Right * radius, Axis::Up * radius, color);
    DrawCircle(center, Axis::Up * radius, Axis::Forward * radius, color);
    DrawCircle(center, Axis::Forward * radius, Axis::Right * radius, color);
}

void Gizmos::DrawWireCube(Vector3 center, Vector3 size, Color color) {
    const Bounds box{center, size};
    for (const Vector3& corner : box.Corners()) {
        for (int axis = 0; axis < 3; ++axis) {
            // Starts an edge from its lower end alone, so the 24 pairs of corner and axis give 12
            // edges.
            if (corner[axis] >= center[axis]) continue;
            Vector3 neighbour = corner;
            neighbour[axis] = box.Max()[axis];
            DrawLine(corner, neighbour, color);
        }
    }
}

void Gizmos::DrawMesh(const Mesh& mesh, int subMesh, const Matrix4x4& matrix, Color color) {
    const std::vector<int>& indices = mesh.Triangles(subMesh);
    const auto point = [&](std::size_t i) { return MultiplyPoint(matrix, mesh.Vertices().at(indices[i])); };
    // The third corner goes back to the first: indices 3, 4, 5 give 3-4, 4-5 and 5-3.
    for (std::size_t i = 0; i < indices.size(); ++i) DrawLine(point(i), point(i % 3 == 2 ? i - 2 : i + 1), color);
}

}  // namespace Engine
