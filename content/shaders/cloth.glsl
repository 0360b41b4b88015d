// A flag, the same from both sides. The light only models its folds, so that its colours stay true.

varying vec2 uv;
varying float shade;
varying vec2 stance;  // x: how upright the cloth stands; y: positive where its face is towards the camera

#ifdef VERTEX
void main() {
    const float FoldDepth = 0.4;
    const float FullLight = 0.76;  // cloth that faces the sun this well is not shaded at all

    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    stance = vec2(1.0 - abs(normal.y), dot(normal, _CameraPosition - world));
    shade = 1.0 - FoldDepth * max(FullLight - abs(dot(normal, _SunDirection)), 0.0) * (1.0 - 0.8 * stance.x);
    uv = MainUv();
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _UnitShare;         // of the carried flag's length; 0 for any other cloth
uniform float _Burning;           // 1 heeds the next
uniform float _BurnedPercentage;  // the share that is left

// The carried flag hangs with the top of each unit's picture downwards, so each unit is shown turned over.
vec2 Upright(vec2 point) {
    float start = floor(point.y / _UnitShare) * _UnitShare;
    float end = min(start + _UnitShare, 1.0);
    return vec2(stance.y > 0.0 ? 1.0 - point.x : point.x, start + end - point.y);
}

// Eats the cloth from its free end, behind a ragged edge that glows and chars.
vec3 Burn(vec3 cloth) {
    float ragged = 0.25 * sin(uv.x * 19.0 + _Time * 9.0) + 0.15 * sin(uv.x * 43.0 - _Time * 14.0);
    float fromEdge = (_BurnedPercentage - uv.y) * 16.0 + ragged;
    if (fromEdge < 0.0) discard;
    vec3 ember = mix(vec3(1.0, 0.9, 0.3), vec3(1.0, 0.35, 0.05), smoothstep(0.0, 0.3, fromEdge));
    vec3 charred = mix(vec3(0.16, 0.1, 0.09), cloth, smoothstep(0.5, 1.1, fromEdge));
    return mix(ember, charred, smoothstep(0.3, 0.5, fromEdge));
}

void main() {
    const float Hanging = 0.65;

    vec2 point = _UnitShare > 0.0 && stance.x > Hanging ? Upright(uv) : uv;
    fragmentColor = SmoothTexture(_MainTex, point, dFdx(uv), dFdy(uv)) * _Color * vec4(vec3(shade), 1.0);
    if (_Burning > 0.0) fragmentColor.rgb = Burn(fragmentColor.rgb);
}
#endif
