/*
 * Builds meshes from YAML descriptions and checks them by geometry rather than by lists of
 * vertices. Solids are judged by their enclosed volume, nested parts by their bounds, colours and
 * bone weights, and faulty descriptions by the message of the ContentError they raise. Load gives
 * each text a resource path and sends it through the ordinary resource loader.
 */
#include "engine/shapes/ShapedMesh.h"

#include <gmock/gmock.h>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class ShapedMeshTest : public Testing::EngineTest {
protected:
    std::shared_ptr<Mesh> Load(const std::string& yaml) {
        // A new number for each text, so that it does not meet a mesh loaded earlier in the test.
        const std::string path = "meshes/test" + std::to_string(++loaded) + ".yaml";
        Resources::Define(path, yaml);
        return Resources::Load<Mesh>(path);
    }

    int loaded = 0;
};

/// Right only for a closed mesh that faces outwards. Also checks that the normals agree with the triangles.
float Volume(const Mesh& mesh) {
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle: faces
    // turned away from the origin add, those turned towards it subtract, and what lies outside the
    // mesh cancels out.
    float volume = 0;
    const std::vector<int>& triangles = mesh.Triangles();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Vertices()[triangles[i + k]]; };
        const Vector3 facing = Cross(corner(1) - corner(0), corner(2) - corner(0));
        volume += Dot(facing, corner(0)) / 6;
        // Strictly greater, so a triangle without area fails too.
        EXPECT_GT(Dot(facing, mesh.Normals()[triangles[i]]), 0);
    }
    return volume;
}

TEST_F(ShapedMeshTest, SolidsAreClosedAndFaceOutwards) {
    // The round box is a core of 1, six slabs of 0.5, twelve quarter cylinders and eight corners
    // of a sphere, all of radius 0.5. The flat sphere of four segments is an octahedron, 4 / 3.
    // The U-shaped outline covers 9 - 2 = 7, times a depth of 2. The last box holds 2, times 3
    // copies, times 2 for the mirror image.
    const std::pair<std::string, float> cases[] = {
        {"shape: box, size: [1, 2, 3]", 6},
        {"shape: box, size: [2, 3, 2], taper: 0", 4},
        {"shape: box, size: 2, round: 0.5, segments: 8", 1 + 3 + 0.75f * Pi + Pi / 6},
        {"shape: sphere, size: [2, 4, 2], segments: 48", 8 * Pi / 3},
        {"shape: sphere, size: 2, segments: 4, flat: true", 4.0f / 3},
        {"shape: capsule, size: [2, 5, 2], segments: 48", 3 * Pi + 4 * Pi / 3},
        {"shape: cylinder, size: [2, 3, 4], round: 0.05, segments: 48", 6 * Pi},
        {"shape: cone, size: [2, 3, 2], segments: 48", Pi},
        {"shape: torus, size: [6, 2, 6], segments: 48", 4 * Pi * 2.598f},  // its ring is a hexagon
        {"shape: lathe, profile: [[0, 0], [1, 0], [1, 2], [0, 2]], segments: 48", 2 * Pi},
        {"shape: tube, path: [[0, 0, 0, 1], [0, 3, 0, 1], [0, 3.6, 0.1, 1]], segments: 48", 3.6f * Pi + 4 * Pi / 3},
        {"shape: extrude, depth: 2, outline: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]", 14},
        {"shape: extrude, points: 0 0 2 0 2 2 0 2 5 0 7 0 5 1, triangles: 0 1 2 0 3 2 4 5 6", 5},
        {"shape: box, scale: [-1, 2, 1], rotation: [10, 20, 30], mirror: true, copies: 3, step: 2", 12},
    };
    for (const auto& [fields, volume] : cases) {
        SCOPED_TRACE(fields);
        // Away from the origin, where a missing face would not count.
        EXPECT_NEAR(Volume(*Load("{position: [3, 4, 5], " + fields + "}")), volume, volume * 0.01f);
    }
}

TEST_F(ShapedMeshTest, NestedPartsInheritPlaceColourAndBone) {
    Resources::Define("meshes/hand.yaml", "{shape: quad, position: [1, 0, 0], endColor: '#0000ff', endBone: Hand_R}");
    const auto mesh = Load(R"(
bones: [Arm_R, Hand_R, Arm_L, Hand_L]
color: "#ff0000"
parts: [{mesh: meshes/hand.yaml, bone: Arm_R, position: [2, 0, 0], scale: 2, mirror: true}]
)");

    ASSERT_EQ(mesh->Vertices().size(), 8);
    // The quad is centred at 2 + 2 * 1 = 4 and is 2 wide, so it reaches from 3 to 5; with its
    // mirror image the mesh spans 10.
    EXPECT_EQ(mesh->GetBounds().size, Vector3(10, 2, 0));
    for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const bool top = mesh->Vertices()[i].y > 0;
        const bool left = mesh->Vertices()[i].x < 0;
        const BoneWeight& weight = mesh->BoneWeights()[i];
        EXPECT_EQ(mesh->VertexColors()[i], top ? Colors::Blue : Colors::Red);
        EXPECT_EQ(weight.weights[top], 1);
        // Mirroring swaps _R for _L: a top left corner has bones[1] = 2 * 1 + 1 = 3, which is
        // Hand_L.
        EXPECT_EQ(weight.bones[top], 2 * left + top);
    }
}

TEST_F(ShapedMeshTest, RefusesWhatMakesNoMesh) {
    Resources::Define("meshes/knot.yaml", "{mesh: meshes/knot.yaml}");
    const std::pair<std::string, std::string> cases[] = {
        {"{shape: tube, path: [[0, 0, 0, 1]]}", "two points"},
        {"{shape: extrude, outline: [[0, 0], [1, 1], [2, 2]]}", "no area"},
        {"{shape: extrude, points: 0 0 1 0 0 1, triangles: 0 1 3}", "lacks a point"},
        {"{shape: extrude, points: 0 0 1 0 0 x, triangles: 0 1 2}", "numbers"},
        {"{shape: box, bones: [Arm_R], bone: Arm_R, mirror: true}", "Arm_L"},
        {"{mesh: meshes/knot.yaml}", "itself"},
    };
    for (const auto& [yaml, message] : cases) {
        // The matcher makes the call itself and catches what it throws, so it needs a callable and
        // not a result.
        const auto load = [this, &text = yaml] { Load(text); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
