#pragma once

#include "engine/content/internal/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/RectTransform.h"

/// Each leaves `result` as it is when the value was left out.
namespace Engine::Content {

void Read(const Value& value, float& result);
void Read(const Value& value, Vector2& result);
void Read(const Value& value, Vector3& result);
void Read(const Value& value, Vector4& result);
void Read(const Value& value, Quaternion& result);
void Read(const Value& value, Color& result);
void Read(const Value& value, RectTransform::Layout& result);

}  // namespace Engine::Content
