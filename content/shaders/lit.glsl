// The toy look: a plain colour, lit and fogged at the vertices.

varying vec4 color;
#ifdef TEXTURED
varying vec2 uv;
varying vec3 added;
#endif
#ifdef SHADOWED
varying vec3 shadowPoint;
#endif

#ifdef VERTEX
uniform vec4 _Color, _BaseColor;
uniform float _Emission;  // 1 ignores the light
uniform float _Gloss;     // the strength of a broad highlight

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 halfway = normalize(normalize(_CameraPosition - world) - _SunDirection);
    float highlight = _Gloss * pow(max(dot(normal, halfway), 0.0), 12.0);
    vec4 fog = Fog(world);

    color = vertexColor * _Color * _BaseColor;
    color.rgb *= mix(Light(normal), vec3(1.0), _Emission) * (1.0 - fog.a);
    vec3 glow = mix(vec3(highlight), fog.rgb, fog.a);
#ifdef TEXTURED
    uv = MainUv();
    added = glow;
#else
    color.rgb += glow;
#endif
#ifdef SHADOWED
    shadowPoint = ShadowPoint(world + normal * 0.1);
#endif
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _MainTex;

void main() {
    fragmentColor = color;
#ifdef TEXTURED
    fragmentColor = color * texture(_MainTex, uv) + vec4(added, 0.0);
#endif
#ifdef SHADOWED
    fragmentColor.rgb *= Shadow(shadowPoint);
#endif
}
#endif
