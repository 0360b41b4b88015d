// Paints a line with round ends from _P1 to _P2.

uniform vec2 _P1, _P2;
uniform float _Radius;       // in u
uniform float _AspectRatio;  // the canvas's length over its width, as it is shown
varying vec2 uv;

#ifdef VERTEX
void main() {
    vec2 margin = vec2(_Radius, _Radius / _AspectRatio);
    uv = mix(min(_P1, _P2) - margin, max(_P1, _P2) + margin, vertexUv);
    gl_Position = TargetToClip(uv);
}
#else
uniform vec4 _Color;

void main() {
    vec2 toWidths = vec2(1.0, _AspectRatio);
    vec2 point = (uv - _P1) * toWidths;
    vec2 line = (_P2 - _P1) * toWidths;
    float along = clamp(dot(point, line) / max(dot(line, line), 1e-12), 0.0, 1.0);
    fragmentColor = vec4(_Color.rgb, _Color.a * step(distance(point, line * along), _Radius));
}
#endif
