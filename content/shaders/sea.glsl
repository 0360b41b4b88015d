// The floor of the world: water or cloud. It is one huge quad, so the pattern and the fog are worked out for each pixel.

varying vec3 world;

#ifdef VERTEX
void main() {
    world = WorldPosition();
    gl_Position = ToClip(world);
}
#else
uniform vec4 _Color, _CrestColor;
uniform vec2 _Frequency;  // of the pattern across x and z, in radians a unit
uniform float _Crests;    // how much of the floor they cover, from 0 to 1

void main() {
    vec2 p = world.xz * _Frequency;
    float swell = sin(p.y * 0.31 + p.x * 0.53 + _Time * 0.3);
    float ripple = sin(p.x + swell * 1.7) * sin(p.y + sin(p.x * 0.77 - _Time * 0.6) * 1.3 + _Time * 0.8);
    float height = ripple * 0.75 + swell * 0.25;

    float blur = fwidth(height) + 0.02;
    float crest = clamp((height - 1.0 + _Crests) / blur, 0.0, 1.0) * max(1.0 - blur, 0.0);
    vec3 color = mix(_Color.rgb, _CrestColor.rgb, crest * 0.6 + swell * 0.09 + 0.09);

    vec4 fog = Fog(world);
    fragmentColor = vec4(mix(color, fog.rgb, fog.a), 1.0);
}
#endif
