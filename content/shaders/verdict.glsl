// The curtain of a comparison gate: red at a _ColorSwapper of 0, green at 1, and blue while it waits in between.

varying vec4 color;

#ifdef VERTEX
uniform float _ColorSwapper;

void main() {
    const vec3 Failed = vec3(1.0, 0.3, 0.3), Waiting = vec3(0.45, 0.75, 1.0), Passed = vec3(0.2, 0.9, 0.45);

    vec3 tint = mix(Waiting, _ColorSwapper > 0.5 ? Passed : Failed, abs(_ColorSwapper * 2.0 - 1.0));
    color = vec4(tint, mix(0.6, 0.12, vertexUv.y));
    gl_Position = ToClip(WorldPosition());
}
#else
void main() { fragmentColor = color; }
#endif
