// Sprites, UI and particles: colour times texture. When blended, it fades away in the fog.

varying vec4 color;
#ifdef TEXTURED
varying vec2 uv;
#endif

#ifdef VERTEX
uniform vec4 _Color, _BaseColor;

void main() {
    vec3 world = WorldPosition();
    color = vertexColor * _Color * _BaseColor;
    color.a *= 1.0 - Fog(world).a;
#ifdef TEXTURED
    uv = MainUv();
#endif
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _MainTex;

void main() {
    fragmentColor = color;
#ifdef TEXTURED
    fragmentColor *= texture(_MainTex, uv);
#endif
}
#endif
