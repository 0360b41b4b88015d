// Paints a rectangle of a canvas with a tinted texture; without one, with the plain colour.
// A negative size mirrors the texture along that axis.

varying vec2 uv;

#ifdef VERTEX
uniform vec2 _CenterUV, _SizeUV;
uniform float _Along;  // 1 lays the picture along the flag, as flip.glsl does
uniform float _Emblem;  // if not 0, the picture's x about which it keeps its proportions

void main() {
    const float Stretch = 4.0 / 3.0;  // of a 3:2 picture on a unit, which is 2:1

    uv = mix(vertexUv, vec2(1.0 - vertexUv.y, vertexUv.x), _Along);
    if (_Emblem > 0.0) uv.x = _Emblem + (uv.x - _Emblem) * Stretch;
    gl_Position = TargetToClip(_CenterUV + (vertexUv - 0.5) * _SizeUV);
}
#else
uniform sampler2D _Texture;
uniform vec4 _Color;

void main() { fragmentColor = textureLod(_Texture, uv, 0.0) * _Color; }
#endif
