// A tile of wavelets that sways.

varying vec2 uv;

#ifdef VERTEX
uniform float _TileSize;  // world units

void main() {
    vec3 world = WorldPosition();
    vec2 sway = vec2(sin(_Time * 1.1), 0.25 * sin(_Time * 2.2)) * 0.5;
    uv = (world.xz + sway) / _TileSize;
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _MainTex;

void main() { fragmentColor = textureLod(_MainTex, uv, 0.0); }
#endif
