#pragma once

#include <chrono>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"
#include "framework/Namespaces.h"

namespace Engine {
class CapsuleCollider;
class Material;
class Mesh;
class Texture;
struct RaycastHit;
}  // namespace Engine

/// Aids for the developer. Shapes and texts show only in editor mode; a duration is in seconds, and 0 is one frame.
namespace BroltLib::DebugUtils::BrxDebug {

void DrawLine(Vector3 startPos, Vector3 endPos, Color color, float duration = 0);
void DrawRay(Vector3 startPos, Vector3 movement, Color color, float duration = 0);
void DrawRay(const Ray& ray, float distance, Color color, float duration = 0);
void DrawRay(const Ray& ray, float distance, const RaycastHit& hit, float hitMarkRadius, Color color,
             float duration = 0);
void DrawCross(Vector3 pos, float radius, Color color, float duration = 0);

/// A level fan of lines whose apex lies `offset` behind `pos`; they begin that far from the apex.
void DrawFieldOfView(Vector3 pos, Vector3 forwardNormalized, float visionHalfAngleDeg, float offset, float range,
                     Color color, float duration = 0, int nSteps = 10);
void DrawArch(Vector3 pos, Vector3 forwardNormalized, float halfAngle, float angleOffset, float range, Color color,
              float duration = 0, int nSteps = 10);

void DrawCircleOnPlane(Vector3 center, Vector3 planeNormal, float radius, Color color, float duration = 0,
                       int nSteps = 30);
void DrawCircleOnXY(Vector3 center, float radius, Color color, float duration = 0, int nSteps = 30);
void DrawCircleOnXZ(Vector3 center, float radius, Color color, float duration = 0, int nSteps = 30);
void DrawCircleOnYZ(Vector3 center, float radius, Color color, float duration = 0, int nSteps = 30);
void DrawSphere(Vector3 center, float radius, Color color, float duration = 0, int nSteps = 15);
void DrawCube(Vector3 center, Vector3 size, Quaternion rot, Color color, float duration = 0);
void DrawCapsule(Vector3 center, float height, float radius, Quaternion rot, Color color, float duration = 0);
void DrawCapsule(const CapsuleCollider& capsuleCollider, Color color, float duration = 0);
void DrawWireFrame(const Mesh& mesh, Color color, float duration = 0);
void DrawWireFrame(const Mesh& mesh, const Matrix4x4& m, Color color, float duration = 0);

// 2D points lie at z = 0.
void DrawPath(std::span<const Vector2> path, Color color, float duration = 0);
void DrawPath(std::span<const Vector3> path, Color color, float duration = 0);
void DrawPathLooped(std::span<const Vector2> path, Color color, float duration = 0);
void DrawPathLooped(std::span<const Vector3> path, Color color, float duration = 0);
void DrawPathLoopedWthOffset(std::span<const Vector2> path, Color color, float offset, float duration = 0);
void DrawPathLoopedWthOffset(std::span<const Vector3> path, Color color, float offset, float duration = 0);
void DrawBezier(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Color color, int nSteps = 30, float duration = 0);

/// A label at a point of the world, for one frame.
void DrawText(std::string_view text, Vector3 pos, Color color, int fontSize = 16);
void DrawTextOnGizmos(std::string_view text, Vector3 pos, Color color, int fontSize = 16);

// Each makes a scene object of that name to show a copy.
void DebugTexture(const Texture& texture, std::string name);
void DebugMaterial(const Material& material, std::string name);

/// One line, with ", " between the arguments.
void Log(const auto&... args) {
    std::ostringstream line;
    [[maybe_unused]] const char* separator = "";
    ((line << separator << args, separator = ", "), ...);
    Engine::Log::Info(line.str());
}

/// Each layer's name followed by ", ".
std::string LayerMaskToString(LayerMask layerMask);
void LogLayerMask(LayerMask layerMask);

/// Logs the real time since it was made.
class BroltStopWatch {
public:
    explicit BroltStopWatch(std::string message) : message(std::move(message)) {}

    /// A tick is 100 ns.
    void StopLogTicks() const;
    void StopLogMs() const;

private:
    std::string message;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

inline BroltStopWatch StartStopWatch(std::string message) { return BroltStopWatch(std::move(message)); }

}  // namespace BroltLib::DebugUtils::BrxDebug
