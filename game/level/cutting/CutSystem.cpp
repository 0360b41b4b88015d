/*
 * Cuts the flag where an armed blade meets its trail and drops the part behind as a separate
 * piece. Awake arms the blades and makes the one texture that keeps the picture from before a cut.
 * Update finds the touching point and passes its distance to CutAt, which builds the piece, has
 * the resizer cut the flag, and sends out the old picture and length. The piece has to come first,
 * as its rows and uvs are worked out from the uncut length.
 */
#include "game/level/cutting/CutSystem.h"

#include "engine/render/Graphics.h"
#include "game/level/flag/FlagMeshSystem.h"
#include "game/shell/feedback/SoundManager.h"
#include "game/shell/feedback/VibrationManager.h"
#include "scene/binding/SceneObjectEntity.h"

namespace BroltGame::Systems {
namespace {

/// The rows of the flag that lie behind `distance`. They are chosen along the flag, so that a bend changes nothing.
std::shared_ptr<Mesh> MeshBehind(const FakeFlagComp& flag, float distance) {
    // After a change of length in this same frame the rows still have their old spacing.
    const float rowSpacing = flag.DistanceFromStart(flag.meshEndPos) / static_cast<float>(flag.sizeZ - 1);
    const int lastRow = std::min(RoundToInt(flag.length / rowSpacing), flag.sizeZ - 1);
    // Held at lastRow - 1 so that there are two rows to span. With a spacing of 0.5 and a last row
    // of 19, a cut at 3.2 starts at row 7, while one at 9.4 would give 19 and is held at 18.
    const int firstRow = std::max(std::min(FloorToInt(distance / rowSpacing) + 1, lastRow - 1), 0);

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int x = 0; x < flag.sizeX; ++x) {
            const int index = FlagMeshSystem::GetIdx(x, row, flag.sizeX);
            vertices.push_back(flag.vertices.at(index));
            // The piece wears the whole canvas from before the cut, so v is measured over the old
            // length and does not start again at 0.
            uvs.emplace_back(flag.mesh->Uvs().at(index).x, rowSpacing * static_cast<float>(row) / flag.length);
        }
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(FlagMeshSystem::GridTriangles(flag.sizeX, lastRow - firstRow + 1));
    mesh->SetUvs(uvs);
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

void CutSystem::Awake() {
    constexpr float ArmedBefore = 0.5f;
    constexpr float ArmedAfter = 60;
    // One to restore, and one to take the canvas's place while its old picture serves the piece.
    constexpr int CopiesPerCut = 2;

    // Update takes row 0 of the flag filter unchecked, so without a flag the system is left
    // inactive.
    active = !flagFilter->IsEmpty();
    if (!active) return;

    resizer = FlagResizer(*templateReferences);
    for (int i : *cutterFilter) {
        // The flag trails behind the player, so a blade can still meet it long after the player
        // has passed.
        cutterFilter->Get1(i).splineMinPos = cutterFilter->Get3(i).Behind(ArmedBefore);
        cutterFilter->Get1(i).splineMaxPos = cutterFilter->Get3(i).Ahead(ArmedAfter);
    }
    // The paint system makes this texture as it wakes, so it has to wake before this system.
    const RenderTexture& canvas = *flagFilter->Get3(0).renderTexture;
    flagTextureBeforeCut = std::make_shared<RenderTexture>(canvas.Width(), canvas.Height());
    flagLengthBeforeCut = flagFilter->Get1(0).length;
    if (!cutterFilter->IsEmpty()) RenderTexture::ReserveTemporaries(canvas.Width(), canvas.Height(), CopiesPerCut);
}

void CutSystem::Update() {
    const FakeFlagComp& flag = flagFilter->Get1(0);
    const double playerPos = flagFilter->Get2(0).splinePos;

    bool anyCut = false;
    for (int i : *cutterFilter) {
        const CutterComp& cutter = cutterFilter->Get1(i);
        if (playerPos < cutter.splineMinPos || playerPos > cutter.splineMaxPos) continue;

        const Vector3 blade = BladePosition(i);
        const PathWalker touch = flag.ClosestOnTrail(blade);
        // Half of each width counts: a blade 1 wide and a flag 5 wide touch at less than 3.
        if (Distance(blade, touch.currentPosition) >= (cutter.width + Constants::FlagWidth) / 2) continue;

        const float distance = flag.DistanceFromStart(touch);
        // The trail runs on past the free end, and an earlier cut in this loop may have shortened
        // the flag.
        if (distance >= flag.length) continue;
        CutAt(distance);
        cutterFilter->GetEntity(i).RemoveComponent<CutterComp>();
        anyCut = true;
    }
    if (!anyCut) return;
    SoundManager::Instance()->cut.Play();
    VibrationManager::Instance()->PlayCut();
}

void CutSystem::OnDestroy() {
    if (flagTextureBeforeCut) flagTextureBeforeCut->Release();
}

Vector3 CutSystem::BladePosition(int row) const {
    Entity cutter = cutterFilter->GetEntity(row);
    if (cutter.HasComponent<CutterTransformComp>())
        return cutter.GetComponent<CutterTransformComp>().transform->Position();
    return cutterFilter->Get2(row).transform->Position();
}

void CutSystem::CutAt(float distance) {
    FakeFlagComp& flag = flagFilter->Get1(0);
    CanvasComp& canvas = flagFilter->Get3(0);

    flagLengthBeforeCut = flag.length;
    CutFlagPieceComp& piece = DropPiece(flag, distance);
    // The resizer is given the length to remove: 3 for a flag of 10 that is cut at 7.
    piece.renderTexture = resizer.Cut(flag, canvas, flag.length - distance);
    piece.meshRenderer->OwnMaterial()->SetMainTexture(piece.renderTexture);

    Graphics::Blit(*piece.renderTexture, *flagTextureBeforeCut);
    SendEvent(ShowCutRestoreRewardedEvent{flagTextureBeforeCut, flagLengthBeforeCut});
}

CutFlagPieceComp& CutSystem::DropPiece(const FakeFlagComp& flag, float distance) {
    const Transform& cloth = flag.meshRenderer->GetTransform();
    // The piece's vertices are copied from the flag in world positions, so it must stand exactly
    // as the cloth does.
    Entity entity = SceneObjectEntity::CreateEntity(*world, *templateReferences->flagPieceTemplate, cloth.Position(),
                                                    cloth.Rotation());

    CutFlagPieceComp& piece = entity.GetComponent<CutFlagPieceComp>();
    piece.meshFilter->mesh = MeshBehind(flag, distance);
    piece.lifeTimeTimer = Timer(Constants::FlagPieceLifeTime);
    return piece;
}

}  // namespace BroltGame::Systems
