/*
 * Loads small YAML texts and checks the objects, components and assets that come out of them.
 * Probe, Stop and Paint have a field of each kind the loader must fill, and the fixture registers
 * them and defines one shared paint and one shared template, Post. The tests then cover instances,
 * overrides, scenes built on a base, sharing of assets, references between templates, rectangles,
 * error messages and a check of everything defined. Files are defined by path in the tests
 * themselves, and this must come before the load that uses them.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/content/ContentError.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/FieldVisitor.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

enum class Mood { Calm, Wild };
// The parameter serves only to pick the overload by type. Names stand in the order of the
// enumerators, so "wild" at index 1 reads as Mood::Wild; a new enumerator needs its name at the
// same place.
constexpr auto EnumNames(Mood) { return std::array<std::string_view, 2>{"calm", "wild"}; }

// An asset that can be filled in two ways: field by field from YAML, or with the whole text of a
// file such as Recipe.txt. OnLoaded refuses a gloss above 1, and its message comes out as a
// ContentError with file and line.
struct Paint final : Asset {
    Color color;
    float gloss = 0;
    std::string text;

    void Fields(FieldVisitor& field) override {
        field("color", color);
        field("gloss", gloss);
    }
    void Read(std::string_view fileText) override { text = fileText; }
    void OnLoaded() override {
        if (gloss > 1) throw std::invalid_argument("too glossy");
    }
};

// Can be written as a map or as a bare value, which goes to the first field: 3 means floor 3 and
// not open. A map without a floor is refused.
struct Stop {
    int floor = 0;
    bool open = false;

    void Fields(FieldVisitor& field) {
        field.Required("floor", floor);
        field("open", open);
    }
};

// Covers a number, a text, an enum, a list, two kinds of reference and an asset. Fields left out,
// or given as ~, keep the defaults written here.
struct Probe final : Behaviour {
    float size = 1;
    std::string label;
    Mood mood = Mood::Calm;
    std::vector<Stop> stops;
    Ref<Transform> target;
    Ref<Probe> other;
    std::shared_ptr<Paint> paint;

    void Fields(FieldVisitor& field) override {
        field("size", size);
        field("label", label);
        field("mood", mood);
        field("stops", stops);
        field("target", target);
        field("other", other);
        field("paint", paint);
    }
    void OnValidate() override {
        if (size < 0) throw std::invalid_argument("a size cannot be negative");
        // Fills in only a missing target, so an authored reference is kept.
        if (!target) target = GetTransform();
    }
};

class ContentTest : public Testing::EngineTest {
protected:
    void RegisterTypes(ContentTypes& types) override {
        types.AddBehaviour<Probe>("Probe");
        types.AddAsset<Paint>("Paint", "paints/");
    }

    void SetUp() override {
        // The engine has to be set up before anything is defined in it.
        EngineTest::SetUp();
        Resources::Define("paints/base.yaml", "{params: {shine: 1}, color: '#ff000080', gloss: $shine / 2}");
        // By default half is 2, which puts Pole at y = 2, and Pole's label is "x8". Sign appears
        // only if given a value, and the extras are spliced into the list of children.
        Resources::Define("templates/props/Post.yaml", R"(
params: {size: 4, half: $size / 2, sign: ~, extras: []}
components: [Probe: {size: $size, target: Pole}]
children:
  - {name: Pole, position: [0, $half, 0], components: [Probe: {other: Post, label: "x${size * 2}"}]}
  - {name: Sign, if: $sign, components: [Probe: {label: $sign}]}
  - $extras
)");
    }

    static Probe& ProbeOf(const std::string& name) { return *Named(name).GetComponent<Probe>(); }
    static Probe& ChildProbe(const std::string& name, int child) {
        return *Named(name).GetTransform().GetChild(child).GetSceneObject().GetComponent<Probe>();
    }

    // Compares world positions, so the offsets and scales of parents are part of the expected
    // value.
    static void ExpectAt(const Transform& transform, Vector3 expected) {
        EXPECT_LT(glm::distance(transform.Position(), expected), 0.01f)
            << transform.GetSceneObject().name << " is at " << transform.Position().x << ", " << transform.Position().y
            << ", " << transform.Position().z;
    }
};

TEST_F(ContentTest, ReadsObjectsAndFields) {
    const SceneObject& object = Spawn(R"(
name: Lift
tag: Prop
layer: Water
scale: 2
components:
  - Probe: {mood: wild, stops: [3, {floor: 5, open: true}], size: ~, enabled: false}
children: [{name: Door, active: false, position: [1, 2, 3]}]
)");
    const Probe& probe = ProbeOf("Lift");
    EXPECT_EQ(object.tag, "Prop");
    EXPECT_EQ(probe.mood, Mood::Wild);
    EXPECT_THAT(probe.stops, ElementsAre(testing::FieldsAre(3, false), testing::FieldsAre(5, true)));
    EXPECT_EQ(probe.size, 1);
    EXPECT_FALSE(probe.Enabled());
    EXPECT_EQ(probe.target.Get(), &object.GetTransform()) << "filled by the authoring hook";
    EXPECT_FALSE(Named("Door").ActiveSelf());
    // Door names no layer of its own and takes that of its parent.
    EXPECT_EQ(Named("Door").layer, Layers::NameToLayer("Water"));
    // The parent's scale of 2 doubles the child's position.
    ExpectAt(Named("Door").GetTransform(), {2, 4, 6});
}

TEST_F(ContentTest, EachInstanceTakesItsParametersAndRefersToItsOwnParts) {
    OpenSceneText(R"(
objects:
  - {use: Post, name: First}
  - {use: Post, name: Second, size: 6, sign: Stop, extras: [{use: Post, name: Inner}]}
  - {name: Watcher, components: [Probe: {target: Second/Pole, other: Inner}]}
)");
    for (const char* name : {"First", "Second", "Inner"}) {
        EXPECT_EQ(ProbeOf(name).target.Get(), &Named(name).GetTransform().GetChild(0));
        // The template says "other: Post", yet inside an instance this finds the instance's own
        // root, even under a new name.
        EXPECT_EQ(ChildProbe(name, 0).other.Get(), &ProbeOf(name));
    }
    // Only Pole is there: sign is null by default, which drops Sign, and extras is empty.
    EXPECT_EQ(Named("First").GetTransform().ChildCount(), 1);
    // Size 6 gives the label 6 * 2 = 12 and a half of 3, which is the height of Pole found by the
    // watcher.
    EXPECT_EQ(ChildProbe("Second", 0).label, "x12");
    EXPECT_EQ(ChildProbe("Second", 1).label, "Stop");
    ExpectAt(*ProbeOf("Watcher").target, {0, 3, 0});
    EXPECT_EQ(ProbeOf("Watcher").other.Get(), &ProbeOf("Inner"));
}

TEST_F(ContentTest, OverridesChangeOnlyWhatTheyName) {
    Spawn(R"(
use: Post
name: Changed
Probe: {label: root}
children: [{name: Added}]
override:
  Pole: {scale: 3, Probe: {size: 9}}
)");
    EXPECT_EQ(ProbeOf("Changed").label, "root");
    // The override names only the label, so the size of 4 from the parameter remains.
    EXPECT_EQ(ProbeOf("Changed").size, 4);
    EXPECT_EQ(ProbeOf("Pole").size, 9);
    // The override set the component's field, not the parameter, so the label still comes from
    // size 4.
    EXPECT_EQ(ProbeOf("Pole").label, "x8");
    // Added children follow those of the template: Pole is 0, and Sign was left out.
    EXPECT_EQ(Named("Added").GetTransform().SiblingIndex(), 1);
    // The shared template must not have taken on the instance's label.
    EXPECT_EQ(Resources::LoadTemplate("Post")->GetComponent<Probe>()->label, "");
}

TEST_F(ContentTest, ASceneExtendsItsBaseAndPlacesObjectsAlongTheTrack) {
    Resources::Define("scenes/Base.yaml", R"(
params: {settings: {}, track: ~}
objects:
  - {name: Settings, components: [Probe: {size: 2, label: plain, <<: $settings}]}
  - {name: Track, components: [SplineCurve: {points: $track}]}
  - {name: Side, position: [0, 50, 0], components: [SplineCurve: {points: [[0, 0, 0], [0, 0, 10]]}]}
)");
    OpenSceneText(R"(
extends: Base
settings: {label: special}
track: [[0, 0, 0], [100, 0, 0]]
objects:
  - {name: "Gem${index}", at: 10, lane: 3, height: $index, repeat: 3, every: 4}
  - {name: Goal, at: end, position: [0, 0, 1]}
  - {name: Beyond, at: end + 5, on: Side}
)");
    // The merged settings win over keys written beside them, the reverse of the usual YAML merge:
    // label becomes special, and size, which they do not name, stays 2.
    EXPECT_EQ(ProbeOf("Settings").size, 2);
    EXPECT_EQ(ProbeOf("Settings").label, "special");
    // The track runs along +x, so lane 3 lies to its right, at z = -3.
    ExpectAt(Named("Gem0").GetTransform(), {10, 0, -3});
    // The third copy has index 2, so it is at 10 + 2 * 4 = 18 with a height of 2.
    ExpectAt(Named("Gem2").GetTransform(), {18, 2, -3});
    // The end is at 100, and the object's own position counts in the direction of the track, so
    // its z of 1 becomes x = 101.
    ExpectAt(Named("Goal").GetTransform(), {101, 0, 0});
    // Past its end the curve goes on straight: 10 + 5 = 15 along z, raised by the 50 of Side's own
    // position.
    ExpectAt(Named("Beyond").GetTransform(), {0, 50, 15});
    EXPECT_NEAR(Named("Goal").GetTransform().Forward().x, 1, 1e-4);
}

TEST_F(ContentTest, EachLoadStartsFromTheAuthoredValues) {
    Resources::Define("levels/Yard.yaml", "objects: [use: Post]");
    OpenScene("Yard");
    // Changes the live object only. The next load must still read 4 from the template and not this
    // value.
    ProbeOf("Post").size = 99;
    OpenScene("levels/Yard.yaml");
    EXPECT_EQ(ProbeOf("Post").size, 4);
}

TEST_F(ContentTest, EqualAssetsAreShared) {
    Spawn(R"(
children:
  - {name: A, components: [Probe: {paint: {extends: paints/base.yaml, shine: 0.5}}]}
  - {name: B, components: [Probe: {paint: {shine: 0.5, extends: paints/base.yaml}}]}
  - {name: C, components: [Probe: {paint: {extends: paints/base.yaml, color: [0, 1, 0]}}]}
  - {name: D, components: [Probe: {paint: paints/base.yaml}]}
)");
    // The same keys in another order give one shared object, so writing to the paint of A would
    // change that of B.
    EXPECT_EQ(ProbeOf("A").paint, ProbeOf("B").paint);
    // The shine of 0.5 replaces the parameter's 1 before gloss is worked out as 0.5 / 2.
    EXPECT_EQ(ProbeOf("A").paint->gloss, 0.25f);
    // The last two digits of the colour are its alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(ProbeOf("A").paint->color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ProbeOf("C").paint->color, Colors::Green);
    EXPECT_EQ(ProbeOf("D").paint, Resources::Load<Paint>("paints/base.yaml"));

    Resources::Define("data/notes/Recipe.txt", "stir");
    // A bare name without folder or extension is enough to find the file, and Read receives its
    // text unchanged.
    EXPECT_EQ(Resources::Load<Paint>("Recipe")->text, "stir");
    EXPECT_EQ(Resources::LoadText("Recipe"), "stir");
}

TEST_F(ContentTest, TemplateReferencesStayDormantAndMayBeMutual) {
    Resources::Define("templates/Hen.yaml", "components: [Probe: {other: {use: Egg}, target: {use: Post, size: 8}}]");
    Resources::Define("templates/Egg.yaml", "components: [Probe: {other: {use: Hen}}]");
    const Probe& hen = *Spawn("use: Hen").GetComponent<Probe>();

    // Hen's reference leads to the Egg template, and Egg's leads back to the Hen template, not to
    // the spawned hen. Mutual references are therefore no endless inclusion.
    EXPECT_EQ(hen.other->other, Resources::LoadTemplate("Hen")->GetComponent<Probe>());
    // A reference can carry parameters, which give a Post of size 8 beside the default of 4.
    EXPECT_EQ(hen.target->GetSceneObject().GetComponent<Probe>()->size, 8);
    // Only the spawned hen is in the scene; the templates it refers to are not found.
    EXPECT_EQ(Scene::FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(ContentTest, RectanglesFollowTheirAnchors) {
    Spawn(R"(
rect: {size: [400, 200]}
children:
  - {name: Inset, rect: {anchor: stretch, margin: [10, 20, 30, 40]}}
  - {name: Corner, rect: {anchor: top-left, position: [5, -5], size: [50, 30]}}
)");
    // Margins run left, bottom, right, top: the width is 400 - 10 - 30 and the height 200 - 20 -
    // 40. The centre moves to (-10, -10), half the difference of opposite margins.
    EXPECT_EQ(Named("Inset").GetTransform().AsRect()->GetRect().size, Vector2(360, 140));
    ExpectAt(Named("Inset").GetTransform(), {-10, -10, 0});
    // The parent's top left corner is at (-200, 100). The position moves the pivot, which is that
    // same corner of the child, so its size plays no part.
    ExpectAt(Named("Corner").GetTransform(), {-195, 95, 0});
    EXPECT_EQ(Named("Corner").GetTransform().AsRect()->GetLayout().pivot, Vector2(0, 1));
}

TEST_F(ContentTest, BadContentIsRefusedAtItsLine) {
    // One fault per case, paired with the exact message, which names the wrong word and often what
    // was expected in its place.
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Porbe]", "unknown component 'Porbe'"},
        {"components: [Probe: {stops: [{floor: 1, shut: true}]}]", "stops has no field 'shut' (it has: floor, open)"},
        {"components: [Probe: {stops: [{open: true}]}]", "stops needs 'floor'"},
        {"components: [Probe: {stops: [1.5]}]", "expected a whole number, found '1.5'"},
        {"components: [Probe: {size: big}]", "expected a number, found 'big'"},
        {"components: [Probe: {size: 1e99}]", "expected a number, found '1e99'"},
        {"components: [Probe: {size: -1}]", "a size cannot be negative"},
        {"components: [Probe: {mood: sad}]", "expected one of calm, wild, found 'sad'"},
        {"components: [Probe: {target: Moon}]", "unknown object 'Moon' (a template is written {use: Moon})"},
        {"{components: [Probe: {other: Bare}], children: [name: Bare]}", "'Bare' has no Probe"},
        {"components: [Probe: {paint: {color: red}}]", "expected a colour such as \"#0055a4\", found 'red'"},
        {"components: [Probe: {paint: {gloss: 2}}]", "too glossy"},
        {"components: [Probe: {paint: ../CMakeLists.txt}]", "unknown asset '../CMakeLists.txt'"},
        {"use: Pots", "unknown template 'Pots'"},
        {"children: [use: Bad]", "templates/Bad.yaml includes itself"},
        {"{use: Post, girth: 2}", "unknown key or parameter 'girth'"},
        {"{use: Post, size: wide}", "expected a number, found 'wide'"},
        {"{use: Post, override: {Roof: {}}}", "there is no object 'Roof' to override"},
        {"position: [1, 2]", "expected 3 numbers, found 2"},
        {"scale: $size", "unknown parameter 'size'"},
        {"{params: {n: 0}, scale: 1 / $n}", "'1 / $n' has no finite value"},
        {"{params: {n: $n}, scale: $n}", "the default of 'n' depends on itself"},
        {"layer: Lava", "unknown layer 'Lava'"},
        {"at: 5", "there is no SplineCurve to place this on"},
        {"{tag: A, tag: B}", "'tag' is given twice"},
        {"tag: [}", "illegal flow end"},
    };
    for (const auto& [yaml, message] : cases) {
        Resources::Define("templates/Bad.yaml", "# The fault is on the next line.\n" + yaml);
        EXPECT_THAT([] { Resources::LoadTemplate("Bad"); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq("templates/Bad.yaml:2: " + message)));
    }
}

TEST_F(ContentTest, LoadingEverythingFindsFaultsInFilesThatNothingUses) {
    // The target Whole exists only when Part stands inside the Whole template. Loaded by itself,
    // Part cannot find it, and that must not be reported as a fault.
    Resources::Define("templates/Part.yaml", "components: [Probe: {target: Whole}]");
    Resources::Define("templates/Whole.yaml", "children: [use: Part]");
    // No object refers to this paint, so its gloss above 1 comes to light only when everything is
    // loaded.
    Resources::Define("paints/spare.yaml", "gloss: 3");

    const std::vector<std::string> errors = Resources::LoadEverything();
    EXPECT_THAT(errors, testing::Contains("paints/spare.yaml:1: too glossy"));
    EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("templates/Part.yaml"))));
}

}  // namespace
}  // namespace Engine
