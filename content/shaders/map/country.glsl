// A country of the map, over which its flag spreads in a circle behind a bright rim.

varying vec2 uv;
varying vec2 fromCenter;
varying vec3 land;
varying vec3 light;

#ifdef VERTEX
uniform vec4 _EffectCenter;

void main() {
    vec3 world = WorldPosition();
    uv = vertexUv;
    fromCenter = world.xz - _EffectCenter.xz;
    land = vertexColor.rgb;
    light = Light(WorldNormal());
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _FlagTexture;
uniform float _Radius;      // world units
uniform float _Multiplier;  // 3 over the country's extent
uniform float _Fade;        // how much of the land shows through the flag
uniform vec4 _RimColor;

void main() {
    const float RimsPerThird = 4.0;  // so a large country has a wide rim
    float inside = _Radius - length(fromCenter);
    float rim = clamp(1.0 - inside * _Multiplier * RimsPerThird, 0.0, 1.0);

    vec3 flag = mix(texture(_FlagTexture, uv).rgb, land, _Fade);
    flag = mix(flag, _RimColor.rgb, rim * _RimColor.a);
    fragmentColor = vec4(mix(land, flag, smoothstep(0.0, 0.15, inside)) * light, 1.0);
}
#endif
