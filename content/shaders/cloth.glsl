// A flag, the same from both sides. The light only models its folds, so that its colours stay true.

varying vec2 uv;
varying float shade;

#ifdef VERTEX
void main() {
    const float FoldDepth = 0.4;
    const float FullLight = 0.76;  // cloth that faces the sun this well is not shaded at all

    float facing = abs(dot(WorldNormal(), _SunDirection));
    shade = 1.0 - FoldDepth * max(FullLight - facing, 0.0);
    uv = MainUv();
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() { fragmentColor = SmoothTexture(_MainTex, uv) * _Color * vec4(vec3(shade), 1.0); }
#endif
