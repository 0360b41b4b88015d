/*
 * Holds GLSL as text for `Program`, which puts the version, the defines and `Prelude` before a
 * shader's source and compiles the whole twice. The first time `VERTEX` is defined, the second
 * time `FRAGMENT`, so one source carries both stages, and `varying` turns into `out` or `in` to
 * join them. A vertex goes through `Model` to the world and through `ToClip` to the screen, while
 * the sky, fog, light and shadow functions work on the world's coordinates or on points derived
 * from them. Names with an underscore are uniforms, which the renderer finds by name, so a renamed
 * one must change in C++ too.
 */
#pragma once

#include <string_view>

/// The GLSL that stands before every shader, and the few shaders that the renderer itself needs.
namespace Engine::Glsl {

// Vectors stand to the left of the model matrix because it arrives transposed. `SkyColor` squares
// the nearness to the horizon: a height of 0.5 leaves a quarter of the horizon's colour. `Light`
// gives the full sun to a normal that faces it, 1.25 / 1.25, and still 0.25 / 1.25 = 0.2 at a
// right angle. In `WorldNormal` the sign corrects the cofactors of a mirroring matrix, and the
// tiny addend avoids a division by zero. `Shadow` begins to fade at a squared distance of 2/3 from
// the centre and is gone at 1. The closing `#line` makes compiler messages count from the shader's
// own text.
inline constexpr std::string_view Prelude = R"glsl(
precision highp float;
precision highp sampler2DShadow;

uniform float _Time;
uniform vec3 _CameraPosition;
uniform vec3 _SunDirection, _SunColor, _AmbientAbove, _AmbientBelow;
uniform vec3 _SkyTop, _SkyHorizon, _SkyBottom;
uniform vec2 _SkyGradient;  // the horizon's level; 1 / spread
uniform vec2 _FogRange;     // start; 1 / length

vec3 SkyColor(vec3 direction) {
    float height = clamp((direction.y - _SkyGradient.x) * _SkyGradient.y, -1.0, 1.0);
    float away = 1.0 - abs(height);
    return mix(height > 0.0 ? _SkyTop : _SkyBottom, _SkyHorizon, away * away);
}

// The fog's colour and, as alpha, its share. Far things melt into the very sky that is behind them.
vec4 Fog(vec3 world) {
    vec3 ray = world - _CameraPosition;
    float range = max(length(ray), 1e-4);
    return vec4(SkyColor(ray / range), clamp((range - _FogRange.x) * _FogRange.y, 0.0, 1.0));
}

vec3 Light(vec3 normal) {
    const float Wrap = 0.25;  // carries the sun a little round the form
    float facing = max(Wrap - dot(normal, _SunDirection), 0.0) / (1.0 + Wrap);
    return mix(_AmbientBelow, _AmbientAbove, normal.y * 0.5 + 0.5) + _SunColor * facing;
}

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 vertexBones;
layout(location = 5) in vec4 vertexWeights;

uniform mat4 _ViewProjection, _WorldToShadow;
uniform mat3x4 _Models[MAX_MODELS];  // transposed; one for each instance, or for each bone
uniform vec2 _MainTexScale, _MainTexOffset;

mat3x4 Model() {
#ifdef SKINNED
    ivec4 bone = ivec4(vertexBones);
    return _Models[bone.x] * vertexWeights.x + _Models[bone.y] * vertexWeights.y +
           _Models[bone.z] * vertexWeights.z + _Models[bone.w] * vertexWeights.w;
#else
    return _Models[gl_InstanceID];
#endif
}

vec3 WorldPosition() { return vec4(vertexPosition, 1.0) * Model(); }

// Through the cofactors, which keeps it true under uneven scale.
vec3 WorldNormal() {
    mat3 m = mat3(Model());
    vec3 normal = vertexNormal * mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normal * inversesqrt(dot(normal, normal) + 1e-30) * sign(determinant(m));
}

vec4 ToClip(vec3 world) { return _ViewProjection * vec4(world, 1.0); }
vec4 TargetToClip(vec2 uv) { return vec4(uv * 2.0 - 1.0, 0.0, 1.0); }
vec2 MainUv() { return vertexUv * _MainTexScale + _MainTexOffset; }
vec3 ShadowPoint(vec3 world) { return (_WorldToShadow * vec4(world, 1.0)).xyz * 0.5 + 0.5; }
#endif

#ifdef FRAGMENT
#define varying in
out vec4 fragmentColor;

// Four samples across the pixel, for a large texture without mipmaps. `dx` and `dy` span the pixel.
vec4 SmoothTexture(sampler2D picture, vec2 uv, vec2 dx, vec2 dy) {
    vec2 a = dx * 0.375 + dy * 0.125;
    vec2 b = dy * 0.375 - dx * 0.125;
    return 0.25 * (texture(picture, uv + a) + texture(picture, uv - a) +
                   texture(picture, uv + b) + texture(picture, uv - b));
}

#ifdef SHADOWED
uniform sampler2DShadow _ShadowMap;
uniform vec3 _ShadowTint;

// Multiplies a colour: white in the sun, the tint in shadow. Shadows fade out towards the rim of the map.
vec3 Shadow(vec3 point) {
    const vec3 A = vec3(0.9, 0.42, 0.0) / SHADOW_MAP_SIZE;
    const vec3 B = vec3(-A.y, A.x, 0.0);
    float lit = texture(_ShadowMap, point + A) + texture(_ShadowMap, point - A) +
                texture(_ShadowMap, point + B) + texture(_ShadowMap, point - B);
    vec2 offCenter = point.xy * 2.0 - 1.0;
    float faded = clamp(dot(offCenter, offCenter) * 3.0 - 2.0, 0.0, 1.0);
    return mix(_ShadowTint, vec3(1.0), max(lit * 0.25, faded));
}
#endif
#endif
#line 1
)glsl";

/// Reads the full-size picture only, so that a copy does not depend on the source's size and mipmaps.
inline constexpr std::string_view Copy = R"glsl(
varying vec2 uv;
#ifdef VERTEX
void main() {
    uv = MainUv();
    gl_Position = TargetToClip(vertexUv);
}
#else
uniform sampler2D _MainTex;
void main() { fragmentColor = textureLod(_MainTex, uv, 0.0); }
#endif
)glsl";

// Fills a depth map, so the fragment stage is empty and the depth comes from the position alone. A
// texture's alpha has no say: a triangle casts the shadow of its whole area. Going through
// `WorldPosition` lets skinned and instanced meshes cast their true shape.
inline constexpr std::string_view Depth = R"glsl(
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() {}
#endif
)glsl";

/// For the mesh of `SkyDome`.
inline constexpr std::string_view Sky = R"glsl(
varying vec3 color;
#ifdef VERTEX
void main() {
    vec3 place = WorldPosition();
    float height = clamp(_SkyGradient.x + place.y / _SkyGradient.y, -1.0, 1.0);
    vec3 direction = vec3(place.xz * sqrt(1.0 - height * height), height).xzy;
    color = SkyColor(direction);
    vec4 clip = _ViewProjection * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, 0.0, clip.w);
}
#else
void main() { fragmentColor = vec4(color, 1.0); }
#endif
)glsl";

// Vertices are taken as places in the world: `Model` is not called, so a draw's matrix has no
// effect. The colours come from the vertices, without light or fog.
inline constexpr std::string_view Lines = R"glsl(
varying vec4 color;
#ifdef VERTEX
void main() {
    color = vertexColor;
    gl_Position = ToClip(vertexPosition);
}
#else
void main() { fragmentColor = color; }
#endif
)glsl";

}  // namespace Engine::Glsl
