// A cut stone that spins about its own upright axis and glints as its facets pass the light.

varying vec4 color;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    const float Spin = 2.2;  // radians a second

    float angle = _Time * Spin;
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    vec3 point = vertexPosition;
    vec3 facet = vertexNormal;
    point.xz = turn * point.xz;
    facet.xz = turn * facet.xz;

    vec3 world = vec4(point, 1.0) * Model();
    float light = dot(normalize(vec4(facet, 0.0) * Model()), normalize(vec3(-0.5, 0.6, -0.6)));
    vec4 fog = Fog(world);
    color = vec4(_Color.rgb * (0.85 + 0.25 * light) + 0.45 * pow(max(light, 0.0), 5.0), 1.0);
    color.rgb = mix(color.rgb, fog.rgb, fog.a);
    gl_Position = ToClip(world);
}
#else
void main() { fragmentColor = color; }
#endif
