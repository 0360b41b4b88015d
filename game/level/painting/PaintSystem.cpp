/*
 * Paints stripes onto the flag's canvas as it passes under the painters. Awake prepares the
 * materials, the splash pool, the canvases and the stretch of track in which each painter is
 * checked. Update starts the painters that touch the flag or a character, then splashes and paints
 * in turns, so that the drawing is spread over several frames. PaintStartedComp carries a stripe's
 * progress from one piece to the next, and is removed when the stripe reaches the flag's end.
 */
#include "game/level/painting/PaintSystem.h"

#include <fmt/core.h>

#include "ecs/DTime.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "framework/math/LineMath.h"
#include "game/level/flag/CanvasDrawing.h"
#include "game/level/painting/PaintEffectComp.h"
#include "game/shell/constants/PhysicsLayers.h"
#include "game/shell/creative/CreativeHelper.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/feedback/VibrationManager.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::Systems {
namespace {

/// The largest that the device can hold with room to spare; the canvas is half as wide.
int CanvasHeight() {
    constexpr int Largest = 2048;
    constexpr int Smallest = 128;

    // Halves until the height is below the device's limit, not just equal to it: a limit of 4096
    // keeps 2048, while a limit of 2048 gives 1024. It stops at 128 whatever the limit.
    int height = Largest;
    while (height > Smallest && height >= Graphics::MaxTextureSize()) height /= 2;
    return height;
}

float UAcross(Vector3 point, Vector3 center, Vector3 right, float flagWidth) {
    const Vector3 half = right * (flagWidth / 2);
    return PaintSystem::GetUVX(point, center - half, center + half, flagWidth);
}

}  // namespace

void PaintSystem::Awake() {
    // Without a player no canvases, materials or painter positions are prepared.
    active = !playerFilter->IsEmpty();
    if (!active) return;

    flagMask = Layers::Mask({PhysicsLayers::Flag, PhysicsLayers::Character});
    // Copied so that painting doesn't alter the template's own materials.
    paintMaterial = templateReferences->paintMaterial->Copy();
    linePaintMaterial = templateReferences->linePaintMaterial->Copy();
    WarmSplashPool();
    MakeCanvases();
    PlacePainters();
}

void PaintSystem::WarmSplashPool() {
    std::array<Entity, 10> splashes;
    for (Entity& splash : splashes) {
        splash = SceneObjectEntity::CreateEntityPooled(*world, *templateReferences->paintParticleEntityTemplate);
    }
    // Destroyed in a loop of its own, so that ten exist at once; destroying each one straight away
    // could let the pool hand out the same one again.
    for (Entity& splash : splashes) splash.Destroy();
}

void PaintSystem::MakeCanvases() {
    const int height = CanvasHeight();
    const int width = height / 2;
    Log::Info(fmt::format("TEXTURE SIZE {0},{1}", width, height));

    for (int i : *canvasFilter) {
        CanvasComp& canvas = canvasFilter->Get1(i);
        canvas.renderTexture = std::make_shared<RenderTexture>(width, height);
        if (canvas.texture) {
            // A centre of one half and a size of 1 cover the whole canvas with the texture.
            CanvasDrawing::Paint(*canvas.renderTexture, *templateReferences->paintWithTextureMaterial->Copy(),
                                 canvas.texture, {0.5f, 0.5f}, {1, 1});
        } else {
            CanvasDrawing::Fill(*canvas.renderTexture, *templateReferences->fillMaterial->Copy(), canvas.startColor);
        }
    }
    RenderTexture::ReserveTemporaries(width, height, 1);  // for a change of length
}

void PaintSystem::PlacePainters() {
    constexpr float CheckedBefore = 15;
    constexpr float CheckedAfter = 10;

    // Gives painters without a place on the track the one that their position projects to. It
    // comes before the next loop, which needs a SplinePositionComp on each row.
    for (int i : *painterNonSnappedFilter) {
        SplinePositionComp place;
        place.splinePos =
            splineData->Project(painterNonSnappedFilter->Get2(i).transform->Position(), place.spline).percent;
        painterNonSnappedFilter->GetEntity(i).AddComponent<SplinePositionComp>() = place;
    }
    for (int i : *painterFilter) {
        painterFilter->Get1(i).paintCheckStartPos = painterFilter->Get3(i).Behind(CheckedBefore);
        painterFilter->Get1(i).paintCheckEndPos = painterFilter->Get3(i).Ahead(CheckedAfter);
    }
}

void PaintSystem::Update() {
    if (playerFilter->IsEmpty()) return;
    // Counts the frames round; a painter paints in the frame whose number equals its id, so once
    // in each round.
    paintTurnCounter = (paintTurnCounter + 1) % PaintTurnResetNumber;

    bool splash = particleTimer.UpdateLooped(DTime::deltaTime);
    // Painters are started before the loop below. A new one restarts the splash timer and makes
    // all running painters splash now, which keeps them in step.
    if (StartPainters(playerFilter->Get1(0), playerFilter->Get3(0).splinePos)) {
        particleTimer.Restart();
        splash = true;
    }

    const bool restored = playerFilter->GetEntity(0).HasComponent<SavedFlagMark>();
    for (int i : *painterStartedFilter) {
        const PainterComp& painter = painterStartedFilter->Get1(i);
        PaintStartedComp& started = painterStartedFilter->Get2(i);
        // The next piece then reaches back to the flag's start, and so paints again what the
        // stripe had already covered.
        if (restored) started.previousDistanceToStart = 0;
        if (splash) Splash(painter, started);
        if (started.id == paintTurnCounter && PaintPiece(painter, started)) {
            painterStartedFilter->GetEntity(i).RemoveComponent<PaintStartedComp>();
        }
    }
    PlayFeedback(!painterStartedFilter->IsEmpty());
}

bool PaintSystem::StartPainters(const FakeFlagComp& flag, double playerPos) {
    constexpr float ProbeHalfHeight = 2.5f;
    constexpr float ProbeHalfDepth = 0.25f;
    constexpr float FirstPieceOverhang = 0.1f;

    bool anyStarted = false;
    for (int i : *painterFilter) {
        const PainterComp& painter = painterFilter->Get1(i);
        // Spares the physics query for painters that the player is not near.
        if (playerPos < painter.paintCheckStartPos || playerPos > painter.paintCheckEndPos) continue;

        const Vector3 point = painter.paintPointTransform->Position();
        // Half sizes: the box is as wide as the painter, 5 high and 0.5 deep.
        const Vector3 probe{painter.width / 2, ProbeHalfHeight, ProbeHalfDepth};
        if (!Physics::CheckBox(point, probe, painterFilter->Get2(i).transform->Rotation(), flagMask)) continue;

        const SplineSample ground = painterFilter->Get3(i).Sample();
        // The negative distance lets the first piece begin slightly before the flag's edge, so no
        // gap is left there. Outside free paint mode uvX keeps this value for the whole stripe.
        painterFilter->GetEntity(i).AddComponent<PaintStartedComp>() = {
            .uvX = UAcross(point, flag.startTransform->Position(), flag.startTransform->Right(), flag.width),
            .previousDistanceToStart = -FirstPieceOverhang,
            .id = lastAssignedPaintTurn,
            .paintGroundPos = {point.x, ground.position.y, point.z},
            .groundUp = ground.up};
        // Hands out the turns in rotation, so that painters started one after another draw in
        // different frames.
        lastAssignedPaintTurn = (lastAssignedPaintTurn + 1) % PaintTurnResetNumber;
        anyStarted = true;
    }
    return anyStarted;
}

void PaintSystem::Splash(const PainterComp& painter, const PaintStartedComp& started) {
    constexpr float SplashesPerUnit = 4;
    constexpr float Inset = 0.125f;
    constexpr float Height = 2.75f;

    const Vector3 middle = started.paintGroundPos + started.groundUp * Height + painter.particleOffset;
    const Vector3 half = Axis::Right * (painter.width / 2 - Inset);
    // A width of 1 gives 4 splashes; a width of 0.1 would truncate to 0, so at least one is made.
    const int count = std::max(TruncateToInt(SplashesPerUnit * painter.width), 1);
    for (int k = 1; k <= count; ++k) {
        const Vector3 position =
            Lerp(middle - half, middle + half, static_cast<float>(k) / static_cast<float>(count + 1));
        Entity splash = SceneObjectEntity::CreateEntityPooled(*world, *templateReferences->paintParticleEntityTemplate,
                                                              position, {});
        for (const Ref<ParticleSystem>& particles : splash.GetComponent<PaintEffectComp>().particleSystems) {
            particles->startColor = painter.color;
        }
    }
}

// Paints from where the last piece ended to the point now under the painter, and returns true once
// that is the flag's end.
bool PaintSystem::PaintPiece(const PainterComp& painter, PaintStartedComp& started) {
    constexpr float Overlap = 0.25f;

    const FakeFlagComp& flag = playerFilter->Get1(0);
    const Vector3 point = painter.paintPointTransform->Position();
    const PathWalker under = flag.ClosestOnTrail(point);
    const float distance = flag.DistanceFromStart(under);

    Vector2 start{started.uvX, started.previousDistanceToStart / flag.length};
    // The next piece starts 0.25 back, so that neighbours overlap. On a flag of length 10, a piece
    // that ended at 4 is followed by one from 3.75; if that ends at 4.5, it covers 0.375 to 0.45
    // of the canvas.
    started.previousDistanceToStart = distance - Overlap;
    if (CreativeHelper::FreePaintMode()) {
        // On a bend the flag's sideways direction differs from that at its start, so it is taken
        // from the trail at this point. The start keeps the previous uvX, and the line can slant
        // between the two.
        const Vector3 right = Quaternion::Euler(0, -90, 0) * PathMath::GetDirection(flag.pointPositions, under);
        started.uvX = UAcross(point, under.currentPosition, right, flag.width);
    }
    Vector2 end{started.uvX, distance / flag.length};
    // The point may now be nearer to the flag's start than the last piece began; swapping keeps
    // the height in PaintLine from going negative.
    if (start.y > end.y) std::swap(start, end);

    const bool done = distance >= flag.length;
    // Ends the last piece exactly at the canvas's edge, even if the flag has moved further.
    if (done) end.y = 1;
    PaintLine(*playerFilter->Get2(0).renderTexture, start, end, painter.width / flag.width, flag.length / flag.width,
              painter.color);
    return done;
}

// Projects the paint's centre onto the line from the left edge to the right. With edges at -1 and
// 1, a width of 2 and a centre at 0.5, the result is 0.75. It isn't clamped, so a centre beyond an
// edge falls outside 0 to 1.
float PaintSystem::GetUVX(Vector3 paintCenter, Vector3 flagStartLeftPos, Vector3 flagStartRightPos, float flagWidth) {
    return Dot(paintCenter - flagStartLeftPos, Normalized(flagStartRightPos - flagStartLeftPos)) / flagWidth;
}

void PaintSystem::PaintLine(RenderTexture& targetTexture, Vector2 startUV, Vector2 endUV, float widthUV,
                            float aspectRatio, Color color) {
    if (CreativeHelper::FreePaintMode()) {
        return CanvasDrawing::Line(targetTexture, *linePaintMaterial, startUV, endUV, widthUV, aspectRatio, color);
    }
    // Paints an upright rectangle around the midpoint: from 0.375 to 0.45 it is centred on 0.4125
    // and 0.075 high. The aspect ratio matters just for the slanted lines above.
    CanvasDrawing::Paint(targetTexture, *paintMaterial, nullptr, (startUV + endUV) / 2.0f,
                         {widthUV, endUV.y - startUV.y}, color);
}

void PaintSystem::PlayFeedback(bool painting) {
    constexpr float PitchSpread = 0.1f;
    constexpr float FadeSpeed = 10;

    AudioSourceWrapper& sound = SoundManager::Instance()->paint;
    if (!painting) {
        // Held at its start while nothing is painted, so a new stripe waits a full interval for
        // its first pulse.
        hapticTimer.Restart();
    } else if (hapticTimer.UpdateLooped(DTime::deltaTime)) {
        VibrationManager::Instance()->PlayPaint();
        if (!sound.IsPlaying()) {
            sound.SetPitch(1 + Random::Shared().Range(-PitchSpread, PitchSpread));
            sound.Play();
        }
    }
    // A full fade takes a tenth of a second. The volume moves before the check for zero, so a
    // sound that has just started isn't stopped, and one that ends fades out first.
    sound.SetVolume(MoveTowards(sound.Volume(), painting ? 1 : 0, FadeSpeed * DTime::deltaTime));
    if (sound.Volume() == 0) sound.Stop();
}

}  // namespace BroltGame::Systems
