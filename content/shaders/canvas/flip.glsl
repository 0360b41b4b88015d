// Lays a picture over the whole target with its axes exchanged: its left edge at v = 0, its top at u = 1.
// That is how a flag lies when it is carried by its hoist.

varying vec2 uv;

#ifdef VERTEX
void main() {
    uv = vertexUv.yx;
    gl_Position = TargetToClip(vertexUv);
}
#else
uniform sampler2D _Texture;

void main() { fragmentColor = vec4(textureLod(_Texture, uv, 0.0).rgb, 1.0); }
#endif
