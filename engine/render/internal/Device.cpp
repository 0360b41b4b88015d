/*
 * Draws a frame into one target in a fixed order: the main camera's view, the overlay cameras
 * stacked on it, then the draws that lie on the screen itself. For each of these steps the shared
 * list `draws` is filled anew, a DrawOrder culls or sorts it, and a Pass sends the result to
 * OpenGL. The sorted results point into that list, so they hold only until it is next changed. The
 * warm-up takes the same path ahead of time, and the blits at the end draw a single quad into a
 * texture.
 */
#include "engine/render/internal/Device.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/internal/DrawOrder.h"
#include "engine/render/internal/ShaderPrelude.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Set by the constructor and cleared by the destructor, so Get() answers only while a Device
// lives.
Device* current = nullptr;

std::shared_ptr<Shader> BuiltInShader(std::string_view source) {
    auto shader = std::make_shared<Shader>();
    shader->Read(source);
    return shader;
}

// The default is built on first use and kept until the program ends, so callers may hold the
// reference.
const RenderPipelineAsset& ActivePipeline() {
    static const RenderPipelineAsset Default;
    return Graphics::ActivePipeline() ? *Graphics::ActivePipeline() : Default;
}

// The scene's own lighting goes before the pipeline set in Graphics. Overlay cameras call
// ActivePipeline() instead and so take no notice of the scene's lighting.
const RenderPipelineAsset& MainPipeline() {
    const Ref<SceneLighting> lighting = SceneLighting::Current();
    return lighting && lighting->pipeline ? *lighting->pipeline : ActivePipeline();
}

// Leaves the shadow fields of the pass unset; DrawMainCamera() fills them once the shadow map is
// drawn.
Pass CameraPass(const Camera& camera, const RenderPipelineAsset& pipeline) {
    Pass pass{.viewProjection = camera.Projection() * camera.View()};
    MaterialPropertyBlock& values = pass.environment;
    values.SetFloat("_Time", static_cast<float>(Time::Elapsed()));
    values.SetVector("_CameraPosition", camera.GetTransform().Position());
    values.SetVector("_SunDirection", Normalized(pipeline.sun.direction));
    values.SetColor("_SunColor", pipeline.sun.color);
    values.SetColor("_AmbientAbove", pipeline.ambient.above);
    values.SetColor("_AmbientBelow", pipeline.ambient.below);
    values.SetColor("_SkyTop", pipeline.sky.top);
    values.SetColor("_SkyHorizon", pipeline.sky.horizon);
    values.SetColor("_SkyBottom", pipeline.sky.bottom);
    values.SetVector("_SkyGradient", Vector2{pipeline.sky.level, 1 / pipeline.sky.spread});
    // The second part is the inverse length of the fog's range. A start of 20 and an end of 70
    // give (20, 0.02), with which (distance - 20) * 0.02 runs from 0 to 1 across the fog.
    values.SetVector("_FogRange", Vector2{pipeline.fog.start, 1 / (pipeline.fog.end - pipeline.fog.start)});
    values.SetColor("_ShadowTint", pipeline.shadows.tint);
    return pass;
}

Pass ScreenPass() {
    // Takes pixels from the bottom left to clip space: on a screen 800 pixels wide, x = 0 lands on
    // -1, 400 on 0 and 800 on 1. The z scale of 0 flattens everything onto one plane, and without
    // depth only the order of the draws decides what lies on top.
    Pass pass{.viewProjection = TRS({-1, -1, 0}, {}, Vector3{2.0f / Screen::Size(), 0}), .useDepth = false};
    pass.environment.SetFloat("_Time", static_cast<float>(Time::Elapsed()));
    return pass;
}

void Clear(GLbitfield buffers) {
    // glClear obeys the depth mask, so the depth would stay as it was if an earlier draw had left
    // writing switched off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(buffers);
}

/// By index, since a drawable may enable or disable others as it collects.
template <class Visit>
void ForEachDrawable(Visit visit) {
    const std::vector<Drawable*>& drawables = Drawable::All();
    for (std::size_t i = 0; i < drawables.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Drawable& drawable = *drawables[i];
        drawable.Guard([&] { visit(drawable); });
    }
}

using Pictures = Device::Pictures;

/// A software driver tells pictures apart by which of their sides are powers of two.
Pictures OneOfEachKind(const Pictures& pictures) {
    // Holds four entries at most, as later pictures replace earlier ones of their kind. Sizes of
    // 256x256 and 64x64 share the key (true, true), while 256x100 gets (true, false).
    std::map<std::pair<bool, bool>, const Texture*> kinds;
    for (const Texture* picture : pictures) {
        if (picture->wrapMode != WrapMode::Clamp) continue;  // tiles are warmed with their materials
        const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
        kinds[{isPowerOfTwo(picture->Width()), isPowerOfTwo(picture->Height())}] = picture;
    }
    Pictures chosen;
    for (const auto& kind : kinds) chosen.push_back(kind.second);
    return chosen;
}

/// What shows one sprite now may show any other later, or none.
void AddOtherSprites(DrawList& draws, const Pictures& kinds) {
    std::set<const Material*> done;
    // Walks over a copy of the list, since the pushes below may move the elements of `draws`.
    for (Draw draw : DrawList(draws)) {
        // The insertion stands last, so that only a draw with a picture marks its material as
        // done; a later draw of that material is then skipped.
        if (!draw.texture || !draw.texture->IsPicture() || !done.insert(draw.material).second) continue;
        for (const Texture* picture : kinds) {
            draw.texture = picture;
            draws.push_back(draw);
        }
        draw.texture = nullptr;
        draws.push_back(draw);
    }
}

// Every ES 3 device can take four samples a pixel, and a graphics chip smooths the edges with them for next to nothing.
// A software driver spent a third of its frame on them.
int SamplesFor(std::string_view renderer) {
    const auto names = [&](std::string_view driver) { return renderer.find(driver) != std::string_view::npos; };
    return names("llvmpipe") || names("softpipe") || names("SwiftShader") ? 1 : 4;
}

// Leaves the window's framebuffer bound. If the query fails, `bits` stays 0, which counts as a
// window without depth.
GLint WindowDepthBits() {
    GLint bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The window's own framebuffer names this attachment GL_DEPTH; GL_DEPTH_ATTACHMENT is for
    // framebuffer objects.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits;
}

}  // namespace

// The context must be current by now, since the body asks it about the device. `frame` stays empty
// until the first FitToScreen().
Device::Device(std::function<Rect()> gameArea)
    : quad(Mesh::UnitQuad()),
      copyMaterial(BuiltInShader(Glsl::Copy)),
      lineMaterial(BuiltInShader(Glsl::Lines)),
      skyDome(BuiltInShader(Glsl::Sky)),
      shadowMap(BuiltInShader(Glsl::Depth)),
      gameArea(std::move(gameArea)) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    samples = SamplesFor(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    windowHasDepth = WindowDepthBits() > 0;
    glDisable(GL_DITHER);
    lineMaterial.blend = BlendMode::Alpha;
    // Debug lines show even where something stands in front of them.
    lineMaterial.depthTest = false;
    current = this;
}

Device::~Device() { current = nullptr; }

Device& Device::Get() {
    if (!current) throw std::logic_error("drawing needs an open window");
    return *current;
}

// Overlays are drawn into the same samples as the main camera, so one Resolve() after the last of
// them is enough. The screen's draws then go into the finished picture. Without a main camera
// nothing needs resolving, and the screen is drawn over black.
void Device::DrawFrame() {
    FitToScreen();
    statistics = {};
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawMainCamera(*camera);
        for (const Ref<Camera>& overlay : camera->stack) {
            if (overlay && overlay->IsActiveAndEnabled()) DrawOverlayCamera(*overlay);
        }
        frame->Resolve();
    } else {
        frame->BindPicture();
        Clear(GL_COLOR_BUFFER_BIT);
    }
    DrawScreen();
}

// With one sample a pixel, nothing is gained from a picture of its own but a copy of it, at a millisecond or two in a
// software driver. A picture that is shrunk or stretched to the window, or a window without depth, still needs one.
void Device::FitToScreen() {
    std::optional<Rect> windowArea = gameArea();
    // Drawing straight into the window takes one sample, a window with depth and a game area of
    // exactly the picture's size. With an area of 1280x720 and a picture of 640x360 the rectangle
    // is dropped, and the frame gets buffers of its own.
    if (samples > 1 || !windowHasDepth || windowArea->size != Screen::Size()) windowArea.reset();
    // Compares the place in the window as well as the size, so a game area that has only moved
    // also gets a new target.
    if (frame && frame->Fits(Screen::Width(), Screen::Height(), windowArea)) return;

    frame.reset();
    if (windowArea) {
        frame.emplace(*windowArea);
    } else {
        frame.emplace(Screen::Width(), Screen::Height(), samples);
    }
}

// Makes a target only if there is none. One that exists is returned as it is, even if the screen
// has changed its size since.
const FrameTarget& Device::Frame() {
    if (!frame) FitToScreen();
    return *frame;
}

// Picks by layer alone; the test against the camera's view is left to DrawOrder.
void Device::Collect(const Camera& camera) {
    draws.clear();
    ForEachDrawable([&](Drawable& drawable) {
        if (Layers::Contains(camera.cullingMask, drawable.GetSceneObject().layer)) drawable.CollectDraws(camera, draws);
    });
    for (const SubmittedMesh& one : submitted) {
        if (!Layers::Contains(camera.cullingMask, one.layer)) continue;
        // These are raw pointers, so `submitted` must keep its entries until the draws have run.
        // It is only read here, which lets the overlay cameras of the frame draw the same meshes.
        draws.push_back({one.mesh.get(), one.material.get(), one.matrix, one.subMesh});
        draws.back().castShadows = true;
    }
}

void Device::DrawMainCamera(const Camera& camera) {
    const RenderPipelineAsset& pipeline = MainPipeline();
    Collect(camera);
    // Refers to `draws` and hands out pointers into it, so nothing may be added to the list before
    // the last pass below.
    const DrawOrder order{draws};

    Pass pass = CameraPass(camera, pipeline);
    if (pipeline.shadows.distance > 0) {
        const Pass sun = shadowMap.Begin(camera, pipeline);
        // Casters are culled by the sun's view and not the camera's, since a thing behind the
        // camera can still throw a shadow into sight. Their triangles are counted apart from the
        // others.
        statistics.shadowTriangles = sun.Run(order.ShadowCasters(FrustumOf(sun.viewProjection))).triangles;
        pass.worldToShadow = shadowMap.End();
        pass.shadowed = FrustumOf(pass.worldToShadow);
    }

    // Bound after the shadow pass, which draws into a target of its own.
    frame->BindSamples();
    Clear(GL_DEPTH_BUFFER_BIT);
    skyDome.Draw(pass, pipeline.sky);
    DrawOpaque(pass, order.Opaque(camera));
    Run(pass, order.Blended(camera));
    DrawDebugLines(pass);
}

// Floors and cloth have few triangles and costly pixels. Sent off first, they keep a software driver's other cores
// busy while this one sets up the many triangles of the rest; and the rest, sent off in turn, while it sets up the
// blended things and the screen.
void Device::DrawOpaque(const Pass& pass, std::vector<const Draw*> ordered) {
    // The partition is stable, so both groups keep the rough order from near to far that DrawOrder
    // gave them. Shadow receivers and textured things form the first group.
    const auto rest = std::stable_partition(ordered.begin(), ordered.end(), [](const Draw* draw) {
        return draw->material->receiveShadows || draw->material->MainTexture();
    });
    Run(pass, {ordered.begin(), rest});
    glFlush();
    Run(pass, {rest, ordered.end()});
    glFlush();
}

// Binds no target, so it relies on the one that DrawMainCamera() left bound. Only the depth is
// cleared: the picture so far stays, but nothing in it can hide the overlay. There is no sky,
// shadow map or debug line here.
void Device::DrawOverlayCamera(const Camera& camera) {
    Collect(camera);
    const DrawOrder order{draws};
    const Pass pass = CameraPass(camera, ActivePipeline());
    Clear(GL_DEPTH_BUFFER_BIT);
    Run(pass, order.Opaque(camera));
    Run(pass, order.Blended(camera));
}

void Device::DrawDebugLines(Pass pass) {
    if (Debug::Lines().empty()) return;

    std::vector<Vector3> points;
    std::vector<Color> colors;
    for (const Debug::Line& line : Debug::Lines()) {
        points.insert(points.end(), {line.from, line.to});
        colors.insert(colors.end(), 2, line.color);
    }
    // Each line has two points of its own, so the indices just count up. Padding goes in pairs,
    // which keeps the count even for GL_LINES: a single line grows from 2 indices to 4 and then 6,
    // and the added pairs are lines of no length.
    std::vector<int> indices(points.size());
    std::iota(indices.begin(), indices.end(), 0);
    while (indices.size() % 3 != 0) indices.insert(indices.end(), {0, 0});  // a mesh counts in threes

    lines.SetVertices(points);
    lines.SetVertexColors(colors);
    lines.SetTriangles(indices);
    pass.primitive = GL_LINES;
    // Goes past Run(), so debug lines stay out of the statistics.
    pass.Run({&lines, &lineMaterial});
}

void Device::CollectScreen() {
    draws.clear();
    ForEachDrawable([&](Drawable& drawable) { drawable.CollectScreenDraws(draws); });
}

void Device::DrawScreen() {
    CollectScreen();
    // The DrawOrder may be a temporary, since its result points into `draws` and not into itself.
    // Equal sorting orders keep the order in which they were collected.
    Run(ScreenPass(), DrawOrder{draws}.BySortingOrder());
}

void Device::Run(const Pass& pass, std::span<const Draw* const> ordered) {
    const Graphics::Statistics drawn = pass.Run(ordered);
    statistics.drawCalls += drawn.drawCalls;
    statistics.triangles += drawn.triangles;
}

// Goes onto the finished picture, so the mesh gets no multisampling, and no shadow map is set for
// it. Without a main camera it does nothing.
void Device::DrawOverFrame(const Draw& draw) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Pass pass = CameraPass(*camera, MainPipeline());
    Frame().BindPicture();
    Clear(GL_DEPTH_BUFFER_BIT);  // drawn into the window, the frame left its depth there, which would hide the mesh
    pass.Run(draw);
}

// A software driver compiles a shader anew for each kind of target, blending and texture that it meets. So everything
// is drawn once as it will be, wherever it stands.
void Device::WarmUp() {
    FitToScreen();
    const Pictures pictures = Texture::AllPictures();
    for (const Texture* picture : pictures) picture->Bind();

    const Pictures kinds = OneOfEachKind(pictures);
    if (const Ref<Camera> camera = Camera::Main()) WarmScene(*camera, kinds);
    WarmScreen(kinds);
    WarmBlits(kinds);
    // Waits for the driver to finish, so the cost falls here and not in the first frame.
    glFinish();
}

void Device::WarmScene(const Camera& camera, const Pictures& kinds) {
    Collect(camera);
    AddOtherSprites(draws, kinds);
    // Materials that nothing in the scene shows yet are drawn on a quad.
    for (const Material* material : Material::All()) {
        if (!material->GetShader().DrawsIntoTextures()) draws.push_back({&quad, material});
    }
    // This order culls nothing, so things outside the camera's view are warmed too. The list must
    // not grow from here on.
    const DrawOrder::Draws everything = DrawOrder{draws}.BySortingOrder();

    Pass pass = CameraPass(camera, MainPipeline());
    if (MainPipeline().shadows.distance > 0) {
        shadowMap.Begin(camera, MainPipeline()).Run(everything);
        shadowMap.End();
        shadowMap.Forget();
    }
    frame->BindSamples();
    // A single pixel keeps the fill cost down while the draws still go through the driver.
    glViewport(0, 0, 1, 1);
    pass.Run(everything);

    // `everything` points to these same draws, so the second run sees them without bounds. The
    // first run has no shadowed volume and the second has one, which covers both cases.
    for (Draw& draw : draws) draw.bounds.reset();
    pass.shadowed.emplace();
    pass.Run(everything);
}

void Device::WarmScreen(const Pictures& kinds) {
    CollectScreen();
    AddOtherSprites(draws, kinds);
    // The finished picture is the target that DrawScreen() meets, and for the driver it may be
    // another kind than the samples.
    frame->BindPicture();
    glViewport(0, 0, 1, 1);
    ScreenPass().Run(DrawOrder{draws}.BySortingOrder());
}

void Device::WarmBlits(Pictures sources) {
    const TextureTarget target{1, 1};
    const RenderTexture drawn{1, 1};
    sources.push_back(&drawn);

    for (const Texture* source : sources) {
        Copy(*source, target, {1, 1}, {});
        // Copies the list in case the temporary material that DrawQuad() makes enters it during
        // the loop.
        for (const Material* material : std::vector(Material::All())) {
            if (material->GetShader().DrawsIntoTextures()) DrawQuad(target, *material, source);
        }
    }
}

void Device::Copy(const Texture& source, const TextureTarget& target, Vector2 scale, Vector2 offset) {
    // The material is shared by all copies, so both values are set on every call.
    copyMaterial.SetMainTextureScale(scale);
    copyMaterial.SetVector("_MainTexOffset", offset);
    target.BindAsTarget();
    Pass{.useDepth = false}.Run({.mesh = &quad, .material = &copyMaterial, .texture = &source});
}

void Device::DrawQuad(const TextureTarget& target, const Material& material, const Texture* source) const {
    // A copy, so the caller's material keeps its own blend mode.
    Material blended{material};
    blended.blend = BlendMode::Alpha;
    target.BindAsTarget();
    Pass{.useDepth = false}.Run({.mesh = &quad, .material = &blended, .texture = source});
}

}  // namespace Engine
