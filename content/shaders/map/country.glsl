// A country of the map, over which its flag spreads in a circle behind a bright front.

varying vec2 uv;
varying vec2 fromCenter;
varying vec3 land;
varying vec3 light;
varying float shade;

#ifdef VERTEX
uniform vec4 _EffectCenter;

void main() {
    const float EdgeShade = 0.7;  // parts the flags of neighbours

    vec3 world = WorldPosition();
    uv = vertexUv;
    fromCenter = world.xz - _EffectCenter.xz;
    land = vertexColor.rgb;
    light = Light(WorldNormal());
    shade = vertexPosition.y < -0.01 ? EdgeShade : 1.0;  // the edge lies just below the face
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _FlagTexture;
uniform float _Radius;      // world units
uniform float _Multiplier;  // 3 over the country's extent
uniform float _Fade;        // how much of the land shows through the flag
uniform vec4 _FrontColor;

void main() {
    const float FrontsPerThird = 4.0;  // so a large country has a wide front
    const float WidestFront = 5.0;     // world units
    float inside = _Radius - length(fromCenter);
    float front = clamp(1.0 - inside * max(_Multiplier * FrontsPerThird, 1.0 / WidestFront), 0.0, 1.0);

    vec3 flag = mix(texture(_FlagTexture, uv).rgb, land, _Fade) * shade;
    flag = mix(flag, _FrontColor.rgb, front * _FrontColor.a);
    fragmentColor = vec4(mix(land, flag, smoothstep(0.0, 0.15, inside)) * light, 1.0);
}
#endif
