// Glyphs from a distance field in the texture's alpha. The normal's x is the value at which the shape ends.

varying vec4 color;
varying vec3 uvAndEdge;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    color = vertexColor;
    color.a *= 1.0 - Fog(world).a;
    uvAndEdge = vec3(MainUv(), vertexNormal.x);
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _MainTex;

// A page is 1024 texels wide, and the field runs from 0 to 1 over 24 of them.
const float FieldPerUv = 1024.0 / 24.0;

void main() {
    vec2 uv = uvAndEdge.xy;
    vec4 slope = vec4(dFdx(uv), dFdy(uv));
    float pixelsPerField = inversesqrt(0.5 * dot(slope, slope)) / FieldPerUv;
    float depth = texture(_MainTex, uv).a - uvAndEdge.z;
    // Far-off text would blur beyond its quads without the lower limit.
    fragmentColor = vec4(color.rgb, color.a * clamp(depth * max(pixelsPerField, 2.5) + 0.5, 0.0, 1.0));
}
#endif
