/*
 * Ties each OpenGL name to the context that was open when it was made. Opening a context gives it
 * a new number and closing it resets the current one to none, so objects left over from an earlier
 * window count as dead.
 */
#include "engine/render/internal/GlObject.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr int NoContext = 0;
// Only ever counts up. An object made in window 1 is therefore not taken for alive in window 2.
int contextsOpened = 0;
int currentContext = NoContext;

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind), context(currentContext) {
    if (context == NoContext) throw std::logic_error("drawing needs an open window");
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A name from an earlier context may by now belong to another object in the current one, which
    // deleting it would destroy.
    if (!IsAlive()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

bool GlObject::IsAlive() const { return context == currentContext; }

void GlObject::ContextOpened() { currentContext = ++contextsOpened; }

void GlObject::ContextClosed() { currentContext = NoContext; }

void SetSampling(GLint wrap, bool mipmaps) {
    // The mipmapped filter needs a full chain of levels, or the texture counts as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine
