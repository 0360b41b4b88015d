#pragma once

#include "ecs/Filter.h"
#include "ecs/System.h"
#include "engine/scene/Layers.h"
#include "framework/Timer.h"
#include "game/level/flag/CanvasComp.h"
#include "game/level/flag/FakeFlagComp.h"
#include "game/level/movement/SplineWalkerComp.h"
#include "game/level/painting/PainterComp.h"
#include "game/level/shared/TemplateReferences.h"
#include "game/level/track/SplineData.h"
#include "game/level/track/SplinePositionComp.h"
#include "scene/binding/TransformComp.h"

namespace BroltGame::Systems {

/// Makes the canvas, and lets each painter draw its stripe piece by piece as the flag slides under it.
class PaintSystem final : public System {
public:
    /// A painter that is at work.
    struct PaintStartedComp {
        float uvX = 0;
        /// Where its next piece begins, along the flag.
        float previousDistanceToStart = 0;
        /// Its turn among the frames.
        int id = 0;
        Vector3 paintGroundPos;
        Vector3 groundUp;
    };

    /// A painter draws in one of so many frames.
    static constexpr int PaintTurnResetNumber = 4;

    void Awake() override;
    void Update() override;

    /// In flag widths from the left edge; below 0 and above 1 beside the flag.
    static float GetUVX(Vector3 paintCenter, Vector3 flagStartLeftPos, Vector3 flagStartRightPos, float flagWidth);

private:
    void Fields(Injector& fill) override {
        fill(templateReferences, splineData, painterNonSnappedFilter, painterFilter, painterStartedFilter, canvasFilter,
             playerFilter);
    }
    void WarmSplashPool();
    void MakeCanvases();
    void PlacePainters();

    /// True when any has started.
    bool StartPainters(const FakeFlagComp& flag, double playerPos);
    void Splash(const PainterComp& painter, const PaintStartedComp& started);
    /// True when the stripe has reached the free end.
    bool PaintPiece(const PainterComp& painter, PaintStartedComp& started);
    void PaintLine(RenderTexture& targetTexture, Vector2 startUV, Vector2 endUV, float widthUV, float aspectRatio,
                   Color color);
    void PlayFeedback(bool painting);

    LayerMask flagMask = 0;
    TemplateReferences* templateReferences = nullptr;
    SplineData* splineData = nullptr;
    Filter<PainterComp, TransformComp>::Exclude<SplinePositionComp>* painterNonSnappedFilter = nullptr;
    Filter<PainterComp, TransformComp, SplinePositionComp>::Exclude<PaintStartedComp>* painterFilter = nullptr;
    Filter<PainterComp, PaintStartedComp>* painterStartedFilter = nullptr;
    Filter<CanvasComp>* canvasFilter = nullptr;
    Filter<FakeFlagComp, CanvasComp, SplineWalkerComp>* playerFilter = nullptr;
    Timer particleTimer{0.25f};
    Timer hapticTimer{0.05f};
    std::shared_ptr<Material> paintMaterial;
    std::shared_ptr<Material> linePaintMaterial;
    int paintTurnCounter = 0;
    int lastAssignedPaintTurn = 0;
};

}  // namespace BroltGame::Systems
