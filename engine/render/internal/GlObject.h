#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// Owns one OpenGL name. Assets may outlive the window, so a name counts only in the context that made it.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    GLuint Name() const { return name; }
    bool IsAlive() const;

    static void ContextOpened();
    static void ContextClosed();

private:
    Kind kind;
    GLuint name = 0;
    int context;
};

/// Gives the bound texture linear filtering.
void SetSampling(GLint wrap, bool mipmaps);

}  // namespace Engine
