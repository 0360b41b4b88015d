/*
 * Checks generated meshes for their counts, size, winding and closed surface, and also the
 * combining of meshes and a writer of class source text. Generate spawns an object whose
 * behaviour, named in YAML, fills the MeshFilter beside it, and returns that mesh. The fixture
 * registers the framework's types so that the YAML can name them.
 */
#include <map>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/FrameworkTypes.h"
#include "framework/authoring/ClassGenerator.h"
#include "framework/authoring/RoundedCubeQuickMesh.h"
#include "framework/graphics/MeshUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Poses.h"

namespace BroltLib::QuickMesh {
namespace {

using Testing::IsAt;

class QuickMeshTest : public Testing::EngineTest {
protected:
    void RegisterTypes(ContentTypes& types) override { RegisterFrameworkTypes(types); }

    std::shared_ptr<Mesh> Generate(const std::string& behaviour) {
        return Spawn("components: [MeshFilter, " + behaviour + "]").GetComponent<MeshFilter>()->mesh;
    }
};

TEST_F(QuickMeshTest, EachShapeHasItsCountsAndFacesAlongItsNormals) {
    // Behaviour, vertices, triangles and size. A grid of 3 x 2 has 4 * 3 = 12 vertices and 3 * 2 *
    // 2 = 12 triangles. The closed boxes obey triangles = 2 * vertices - 4, as in 2 * 56 - 4 =
    // 108.
    const std::tuple<std::string, std::size_t, std::size_t, Vector3> shapes[]{
        {"PlaneQuickMesh", 4, 2, {1, 0, 1}},
        {"PlaneQuickMesh: {xSize: 6, gridNumberX: 3, gridNumberZ: 2}", 12, 12, {6, 0, 1}},
        {"CurvedPlaneQuickMesh", 30, 28, {1, 1, 1}},
        {"RoundedCubeQuickMesh", 488, 972, {1, 1, 1}},
        {"RoundedCubeQuickMesh: {ySize: 2, zSize: 3, extraVrtxNumber: 0}", 56, 108, {1, 2, 3}},
    };
    for (const auto& [behaviour, vertexCount, triangleCount, size] : shapes) {
        SCOPED_TRACE(behaviour);
        const std::shared_ptr<Mesh> mesh = Generate(behaviour);
        const std::vector<int>& indices = mesh->Triangles();
        EXPECT_EQ(mesh->Vertices().size(), vertexCount);
        EXPECT_EQ(indices.size(), 3 * triangleCount);
        EXPECT_THAT(mesh->GetBounds().Max(), IsAt(size / 2.0f));
        EXPECT_THAT(mesh->GetBounds().center, IsAt(Vector3{}));

        const auto corner = [&](std::size_t i) { return mesh->Vertices()[indices[i]]; };
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // The order of the corners must turn the face towards its normal. The strict
            // comparison also rejects triangles without area.
            ASSERT_GT(Dot(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)), mesh->Normals()[indices[i]]), 0);
        }
    }
}

TEST_F(QuickMeshTest, TheBoxIsWatertight) {
    const std::vector<int> indices = Generate("RoundedCubeQuickMesh")->Triangles();
    std::map<std::pair<int, int>, int> edges;
    // Counts directed edges, with a triangle's third corner wrapping round to its first. On a
    // closed surface each edge runs once in either direction, which needs neighbours to share
    // vertices by index.
    for (std::size_t i = 0; i < indices.size(); ++i) ++edges[{indices[i], indices[i % 3 == 2 ? i - 2 : i + 1]}];
    for (const auto& [edge, uses] : edges) {
        ASSERT_EQ(uses, 1);
        ASSERT_TRUE(edges.contains({edge.second, edge.first}));
    }
}

TEST_F(QuickMeshTest, NumbersThatMakeNoShapeAreRefused) {
    EXPECT_ANY_THROW(Generate("PlaneQuickMesh: {gridNumberX: 0}"));
    EXPECT_ANY_THROW(Generate("RoundedCubeQuickMesh: {roundness: 0.6}"));
}

TEST_F(QuickMeshTest, AMeshCanBeCombinedWithItself) {
    const std::shared_ptr<Mesh> plane = Generate("PlaneQuickMesh");
    // The target is also both of the sources, so they must be read before it is overwritten. The
    // second copy's indices are shifted by the first one's 4 vertices.
    MeshUtils::CombineMeshes(*plane, {plane, plane});
    EXPECT_THAT(plane->Triangles(), testing::ElementsAre(0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7));
}

TEST(ClassGeneratorTest, WritesIncludesFirstAndEscapesItsValues) {
    Brolt::BroltLib::Editor::ClassGenerator generator("Names", false);
    generator.DefineConstString("Quote", "say \"hi\"");
    // Use comes after the constant, yet the include must be written above the struct.
    generator.Use("string");
    EXPECT_EQ(generator.CloseClass(),
              "#include <string>\nstruct Names\n{\n\tstatic constexpr const char* Quote = \"say \\\"hi\\\"\";\n\n};\n");
}

}  // namespace
}  // namespace BroltLib::QuickMesh
