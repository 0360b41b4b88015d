/*
 * Turns draws into OpenGL calls. The list is cut into batches of like neighbours, and both forms
 * of `Run` end in `DrawInstances`, which chooses a program, fills its uniforms and textures, sets
 * the raster state and draws. A value is looked up in the draw's own properties, then in its
 * material, and at last in the pass's environment; a missing texture becomes a white one. The
 * raster state is set anew for each call, so nothing here relies on what an earlier draw left
 * behind.
 */
#include "engine/render/internal/Pass.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/math/NormalMatrix.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/MeshBuffers.h"
#include "engine/render/internal/Program.h"

namespace Engine {
namespace {

using Property = MaterialPropertyBlock::Property;

const PropertyId MainTex{"_MainTex"};
const PropertyId BlitTexture{"_Texture"};

const Texture& WhiteTexture() {
    static Texture white{1, 1};
    if (white.Pixels().front().a == 0) white.SetPixels(std::array{Color32::From(Colors::White)});
    return white;
}

const Property* FindProperty(const Draw& draw, PropertyId id) {
    const Property* own = draw.properties ? draw.properties->Find(id) : nullptr;
    return own ? own : draw.material->Find(id);
}

// The draw's own texture comes before properties and material, but just for these two names. Null
// means that there is none, which also decides whether the program is a textured one.
const Texture* FindTexture(const Draw& draw, PropertyId id) {
    if (draw.texture && (id == MainTex || id == BlitTexture)) return draw.texture;
    const Property* property = FindProperty(draw, id);
    return property ? property->texture.get() : nullptr;
}

// Matrices may differ but not in handedness, since one winding holds for the whole call. Skinned
// draws stay alone because their bones fill the array that would hold the instances' matrices.
bool AreInstances(const Draw& a, const Draw& b) {
    return a.mesh == b.mesh && a.material == b.material && a.subMesh == b.subMesh && a.texture == b.texture &&
           a.properties == b.properties && a.bones.empty() && b.bones.empty() &&
           IsMirrored(a.matrix) == IsMirrored(b.matrix);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Graphics::Statistics Pass::Run(std::span<const Draw* const> draws) const {
    Graphics::Statistics statistics;
    std::vector<Matrix4x4> matrices;
    while (!draws.empty()) {
        const Draw& first = *draws.front();
        matrices = {first.matrix};
        // The number of matrices so far is also the index of the next draw to compare. Shadowing
        // must agree too, as it selects the program. With a limit of 32, a run of 40 like draws
        // becomes calls of 32 and 8.
        while (matrices.size() < std::min<std::size_t>(draws.size(), Program::MaxModels) &&
               AreInstances(first, *draws[matrices.size()]) &&
               IsShadowed(first) == IsShadowed(*draws[matrices.size()])) {
            matrices.push_back(draws[matrices.size()]->matrix);
        }
        // The batch leaves the list before it is drawn, so that an exception costs this batch
        // alone and the loop still moves on.
        draws = draws.subspan(matrices.size());

        try {
            DrawInstances(first, matrices);
            ++statistics.drawCalls;
            // Three indices make a triangle: 36 indices drawn for 5 instances count as 60. A batch
            // that throws is not counted.
            statistics.triangles += static_cast<int>(first.mesh->Triangles(first.subMesh).size() / 3 * matrices.size());
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    return statistics;
}

void Pass::Run(const Draw& draw) const { DrawInstances(draw, {&draw.matrix, 1}); }

void Pass::DrawInstances(const Draw& draw, std::span<const Matrix4x4> matrices) const {
    Program* program = ChooseProgram(draw);
    if (!program) return;

    // The setters below write to whichever program is in use, so this comes first.
    program->Use();
    program->SetView(viewProjection, worldToShadow);
    // Bones take the place of the draw's matrix, so they must already lead into the world.
    program->SetModels(draw.bones.empty() ? matrices : draw.bones);
    SetProperties(*program, draw);
    SetRasterState(draw);
    draw.mesh->Buffers().Draw(draw.subMesh, static_cast<int>(matrices.size()), primitive);
}

bool Pass::IsShadowed(const Draw& draw) const {
    // Without a frustum nothing is shadowed; with one, a draw without bounds counts as inside it.
    return shadowed && draw.material->receiveShadows && (!draw.bounds || Intersects(*shadowed, *draw.bounds));
}

Program* Pass::ChooseProgram(const Draw& draw) const {
    unsigned features = 0;
    if (!draw.bones.empty()) features |= Shader::Skinned;
    if (FindTexture(draw, MainTex)) features |= Shader::Textured;
    if (IsShadowed(draw)) features |= Shader::Shadowed;
    return (depthShader ? *depthShader : draw.material->GetShader()).GetProgram(features);
}

void Pass::SetProperties(Program& program, const Draw& draw) const {
    // Values are set even where the material has none, because the program still holds those of
    // the draw before.
    for (Program::Value& value : program.values) {
        const Property* property = FindProperty(draw, value.id);
        value.Set(property ? property->value : environment.GetVector(value.id));
    }
    for (const Program::Sampler& sampler : program.samplers) {
        const Texture* texture = FindTexture(draw, sampler.id);
        glActiveTexture(GL_TEXTURE0 + sampler.unit);
        (texture ? *texture : WhiteTexture()).Bind();
    }
}

void Pass::SetRasterState(const Draw& draw) const {
    const Material& material = *draw.material;
    Switch(GL_CULL_FACE, useDepth && !material.twoSided);
    glCullFace(depthShader ? GL_FRONT : GL_BACK);  // lit faces then never shadow themselves
    // A mirroring matrix reverses the winding of triangles on the screen, so the front must be
    // reversed with it.
    glFrontFace(IsMirrored(draw.matrix) ? GL_CCW : GL_CW);

    Switch(GL_DEPTH_TEST, useDepth && material.depthTest);
    glDepthFunc(GL_LEQUAL);
    // Blended surfaces are tested against depth but leave none, so they cannot hide what is drawn
    // after them.
    glDepthMask(material.blend == BlendMode::Opaque);

    Switch(GL_BLEND, material.blend != BlendMode::Opaque);
    // Alpha adds up with a factor of its own: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With the
    // colour's factors it would be 0.25 + 0.25 = 0.5, and the target would grow more transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace Engine
