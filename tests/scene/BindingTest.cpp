/*
 * Checks how scene objects and entities are bound to each other: when a scene starts, when objects
 * are created by code and when they come from a pool. A controller in the scene runs two systems;
 * the first binds what the scene holds, the second writes down each pass it gets along with the
 * number of entities it sees. Tests read that diary to learn the order of events and whether
 * binding was done in time. The rest create entities from templates and follow what becomes of
 * object and entity when either ends.
 */
#include "ecs/Filter.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "scene/binding/EasyLevelController.h"
#include "scene/binding/LevelLoadingSystem.h"
#include "scene/binding/SerializedComponent.h"
#include "tests/scene/WorldTest.h"

namespace Brolt::BroltEcsSceneIntegration {
namespace {

using testing::ElementsAre;

struct NumberComp {
    int number = 0;

    void Fields(FieldVisitor& field) { field("number", number); }
};

// Puts a NumberComp with the values read from the scene on the entity of its object.
class NumberSerialized final : public SerializedValue<NumberComp> {};

struct FriendComp {
    Entity other;
};

class FriendSerialized final : public SerializedComponent {
public:
    Ref<SceneObjectEntity> other;

    void Fields(FieldVisitor& field) override { field("other", other); }
    // Copies the entity of the other object at this moment. That object must have its entity by
    // now, even if it comes later in the scene, so all entities have to exist before the first
    // component is added.
    void AddComponent(Entity entity, World&) override { entity.AddComponent<FriendComp>().other = other->entity; }
};

// What a test and the system share. The system appends to the lines, and the test may set a
// template for it to create from a pool as it wakes.
struct Diary {
    std::vector<std::string> lines;
    Ref<SceneObject> pooledTemplate;
};

// Global because the controller is created from scene text, which can't hand it an object of the
// test.
Diary diary;

class DiarySystem final : public System {
public:
    void Awake() override {
        Write("Awake");
        // Runs after the line is written. The templates used here carry no number, so the counts
        // stay the same with and without a pool.
        if (injected->pooledTemplate) SceneObjectEntity::CreateEntityPooled(*world, *injected->pooledTemplate);
    }
    void Start() override { Write("Start"); }
    // The frame time is compared exactly, so a system that gets any other time leaves a different
    // line.
    void Update() override { Write(DTime::deltaTime == 1.0f / 60 ? "Update" : "Update off the clock"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    // Both pointers are null until they are filled here, which has to happen before Awake uses
    // them.
    void Fields(Injector& fill) override { fill(numbers, injected); }
    void Write(const std::string& pass) {
        injected->lines.push_back(pass + " " + std::to_string(numbers->NumberOfEntities()));
    }

    Filter<NumberComp>* numbers = nullptr;
    Diary* injected = nullptr;
};

class DiaryController final : public EasyLevelController {
    void OnInject() override { systemManager.Inject(&diary); }
    void AddSystems() override {
        // Comes first so that the scene's objects are bound by the time the diary system wakes.
        // The other way round, its Awake would count 0.
        systemManager.AddSystem<LevelLoadingSystem>();
        systemManager.AddSystem<DiarySystem>();
    }
};

class BindingTest : public WorldTest {
protected:
    // The diary outlives a test, so lines and template of the one before are cleared.
    BindingTest() { diary = {}; }

    void RegisterTypes(ContentTypes& types) override {
        WorldTest::RegisterTypes(types);
        types.AddBehaviour<NumberSerialized>("Number");
        types.AddBehaviour<FriendSerialized>("Friend");
        types.AddBehaviour<DiaryController>("DiaryController");
    }

    static SceneObject& Template(const std::string& name, const std::string& yaml) {
        // The template is defined under the same name by which it is then loaded.
        Resources::Define("templates/" + name + ".yaml", yaml);
        return *Resources::LoadTemplate(name);
    }

    static Entity EntityNamed(const std::string& name) { return SceneObjectEntity::Of(Named(name)).entity; }
};

// Two entities with a number come out of this. Of First's two numbers the later one, 2, wins.
// Second keeps 3, since a disabled component still adds its value and one with add: false doesn't.
// Asleep is inactive and gets no entity at all. First names Second before that object has
// appeared, which tests references that point forward.
constexpr const char* Level = R"(
objects:
  - components: [DiaryController]
  - {name: First, components: [SceneObjectEntity, Friend: {other: Second}, Number: {number: 1}, Number: {number: 2}]}
  - {name: Second, components: [SceneObjectEntity, Number: {number: 3, enabled: false}, Number: {number: 4, add: false}]}
  - {name: Asleep, active: false, components: [SceneObjectEntity, Number]}
)";

TEST_F(BindingTest, ASceneIsBoundBeforeItsSystemsWake) {
    OpenSceneText(Level);
    Step();

    // A single step runs all four passes, and both entities are there from the first one on.
    EXPECT_THAT(diary.lines, ElementsAre("Awake 2", "Start 2", "Update 2", "LateUpdate 2"));
    EXPECT_EQ(EntityNamed("First").GetComponent<FriendComp>().other, EntityNamed("Second"));
    EXPECT_EQ(EntityNamed("First").GetComponent<NumberComp>().number, 2);
    EXPECT_EQ(EntityNamed("Second").GetComponent<NumberComp>().number, 3);
    EXPECT_TRUE(EntityNamed("Asleep").IsNull());
}

TEST_F(BindingTest, DestroyingTheControllerTakesItsObjectsAlong) {
    diary.pooledTemplate = Template("Spark", "components: [SceneObjectEntity]");
    OpenSceneText(Level);
    const Ref<SceneObject> first = Named("First");
    // The pool has two children while one view is in use, and the view is the second.
    const SceneObject& spark = Named("POOL - Spark").GetTransform().GetChild(1).GetSceneObject();
    ASSERT_TRUE(spark.ActiveSelf());

    Scene::DestroyImmediate(Scene::FindObjectOfType<DiaryController>()->GetSceneObject());
    Step();
    // The systems are told of the end while the entities still exist, hence the 2. Bound objects
    // of the scene are then destroyed, whereas the pooled view is only switched off.
    EXPECT_EQ(diary.lines.back(), "OnDestroy 2");
    EXPECT_FALSE(first);
    EXPECT_FALSE(spark.ActiveSelf());
}

TEST_F(BindingTest, ASceneSwitchLeavesNothingBehindAndStartsNewPools) {
    diary.pooledTemplate = Template("Spark", "components: [SceneObjectEntity]");
    OpenSceneText(Level);
    const Ref<SceneObject> oldPool = Named("POOL - Spark");

    OpenSceneText(Level);
    // No step lies between the two scenes, so neither gets a Start or an Update. The old systems
    // end before the new ones wake, and the new scene doesn't take over the old pool.
    EXPECT_THAT(diary.lines, ElementsAre("Awake 2", "OnDestroy 2", "Awake 2"));
    EXPECT_FALSE(oldPool);
    EXPECT_EQ(Named("POOL - Spark").GetTransform().ChildCount(), 2);

    OpenSceneText("objects: []");
    EXPECT_THAT(Scene::Roots(), ElementsAre());
}

TEST_F(BindingTest, AnObjectEndsWithItsEntityUnlessItIsUnbound) {
    const SceneObject& box = Template("Box", "{components: [SceneObjectEntity], children: [{name: Lid}]}");
    const Entity destroyed = SceneObjectEntity::CreateEntity(world, box, {1, 2, 3}, {});
    const Entity unbound = SceneObjectEntity::CreateEntity(world, box);
    const Ref<Transform> gone = EntityExtensions::GetFirstChildTransform(destroyed);
    const Ref<SceneObject> kept = EntityExtensions::GetSceneObject(unbound);
    // The lid sits at its parent's origin, so it shows the position given to the box. Looking for
    // an entity from the lid leads up to the box's.
    EXPECT_THAT(gone->Position(), IsAt(Vector3(1, 2, 3)));
    EXPECT_EQ(SceneObjectEntity::FindEntity(gone.Get()), destroyed);

    destroyed.Destroy();
    // Unbinding ends the entity but keeps the object, which loses only its SceneObjectEntity.
    // Destroying the entity takes the object along at the next step; until then the lid still
    // exists but leads to no entity.
    SceneObjectEntityExtensions::Unbind(unbound);
    EXPECT_TRUE(SceneObjectEntity::FindEntity(gone.Get()).IsNull());
    Step();
    EXPECT_FALSE(gone || unbound.IsAlive());
    EXPECT_FALSE(kept->GetComponent<SceneObjectEntity>());
}

TEST_F(BindingTest, RecursiveCreationBindsActiveLinksDepthFirst) {
    const SceneObject& tree = Template("Tree", R"(
components: [SceneObjectEntity]
children:
  - {name: A, components: [SceneObjectEntity], children: [{name: B, components: [SceneObjectEntity]}]}
  - {name: Off, active: false, components: [SceneObjectEntity]}
  - {name: C, components: [SceneObjectEntity]}
)");
    const std::vector<Entity> entities = SceneObjectEntity::CreateEntitiesRecursive(world, tree);
    // A parent comes before its children and a whole branch before the next sibling: root, A, B,
    // C. Off is skipped because it is inactive.
    EXPECT_THAT(entities, ElementsAre(testing::_, EntityNamed("A"), EntityNamed("B"), EntityNamed("C")));

    const SceneObject& bare = Template("Bare", "name: Bare");
    // Without a SceneObjectEntity on the template's root there is nothing to bind, which throws
    // instead of giving a null entity.
    EXPECT_THROW(SceneObjectEntity::CreateEntity(world, bare), std::invalid_argument);
    EXPECT_THROW(SceneObjectEntity::CreateEntityRecursive(world, bare), std::invalid_argument);
}

TEST_F(BindingTest, APooledViewIsUsedAgainAndBoundAfresh) {
    const SceneObject& spark = Template("Spark", "components: [SceneObjectEntity, Number: {number: 5}]");
    const Entity first = SceneObjectEntity::CreateEntityPooled(world, spark, {1, 2, 3}, {});
    const SceneObject& view = EntityExtensions::GetSceneObject(first);

    first.Destroy();
    // The view goes back to the pool during this step: it is switched off and forgets its entity.
    Step();
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_TRUE(SceneObjectEntity::Of(view).entity.IsNull());

    const Entity second = SceneObjectEntity::CreateEntityPooled(world, spark);
    EXPECT_EQ(&EntityExtensions::GetSceneObject(second), &view);
    EXPECT_TRUE(view.ActiveSelf());
    // No position was given this time, so the view stays where its last use put it. The components
    // are added anew, as the second entity starts without any.
    EXPECT_THAT(TransformOf(second).Position(), IsAt(Vector3(1, 2, 3)));
    EXPECT_EQ(second.GetComponent<NumberComp>().number, 5);
    EXPECT_FALSE(EntityExtensions::GetParentSceneObject(second).GetComponent<Canvas>());
}

TEST_F(BindingTest, APoolOfUIViewsIsACanvas) {
    const SceneObject& label = Template("Tag", "{rect: stretch, components: [SceneObjectEntity]}");
    const SceneObject& pool =
        EntityExtensions::GetParentSceneObject(SceneObjectEntity::CreateEntityPooled(world, label));

    EXPECT_TRUE(pool.GetComponent<Canvas>());
    // The width is 4 times 1920 and the height just 1080. Both count equally, as a geometric mean:
    // the root of 4 times 1 is 2. Matching the width alone would give 4, the height alone 1.
    EXPECT_FLOAT_EQ(pool.GetComponent<CanvasScaler>()->ScaleFactor({1920 * 4, 1080}), 2);
}

}  // namespace
}  // namespace Brolt::BroltEcsSceneIntegration
