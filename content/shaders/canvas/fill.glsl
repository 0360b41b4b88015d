// Covers a whole canvas with one colour.

#ifdef VERTEX
void main() { gl_Position = TargetToClip(vertexUv); }
#else
uniform vec4 _Color;

void main() { fragmentColor = vec4(_Color.rgb, 1.0); }
#endif
