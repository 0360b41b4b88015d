// The floor of the world: water or cloud. The mesh stays centred under the camera while the pattern stays in place; of
// its object, only the height counts. It lies under the whole picture, so each pixel has to be cheap.

varying vec2 phase;
varying vec4 fog;

#ifdef VERTEX
uniform vec2 _Wavelength;  // across x and z

void main() {
    vec3 world = vec3(_CameraPosition.x + vertexPosition.x, WorldPosition().y, _CameraPosition.z + vertexPosition.z);
    phase = world.xz / _Wavelength + vec2(0.03, 0.1) * _Time;
    fog = Fog(world);
    gl_Position = ToClip(world);
}
#else
uniform vec4 _Color, _CrestColor;
uniform float _Crests;  // how much of the floor they cover, from 0 to 1

// Close to a sine of so many turns.
float Wave(float turns) {
    float t = fract(turns) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

void main() {
    float swell = Wave(phase.y * 0.31 + phase.x * 0.53);
    float ripple = Wave(phase.x + swell * 0.27) * Wave(phase.y + Wave(phase.x * 0.77 - _Time * 0.1) * 0.2);
    float height = ripple * 0.75 + swell * 0.25;

    float blur = fwidth(height) + 0.02;
    float crest = clamp((height - 1.0 + _Crests) / blur, 0.0, 1.0) * max(1.0 - blur, 0.0);
    vec3 color = mix(_Color.rgb, _CrestColor.rgb, crest * 0.6 + swell * 0.09 + 0.09);
    fragmentColor = vec4(mix(color, fog.rgb, fog.a), 1.0);
}
#endif
