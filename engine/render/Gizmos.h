#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

namespace Engine {

class Mesh;

/// Lines over the main camera's picture. Outside editor mode these do nothing.
namespace Debug {

/// Kept for `duration` seconds; 0 is the current frame.
void DrawLine(Vector3 from, Vector3 to, Color color = Colors::White, float duration = 0);

struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    double endTime;
};

// For the renderer.
const std::vector<Line>& Lines();
void ForgetLinesUntil(double time);

}  // namespace Debug

/// Authoring marks, as wires for the current frame; for `OnDrawGizmos`.
namespace Gizmos {

void DrawLine(Vector3 from, Vector3 to, Color color);
void DrawSphere(Vector3 center, float radius, Color color);
void DrawWireCube(Vector3 center, Vector3 size, Color color);
void DrawMesh(const Mesh& mesh, int subMesh, const Matrix4x4& matrix, Color color);

}  // namespace Gizmos
}  // namespace Engine
