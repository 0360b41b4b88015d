/*
 * Checks how SystemManager fills the pointers that systems list in Fields, with filters from the
 * world and objects given to Inject. The tests set up systems and objects, call manager.Awake and
 * then compare the fields. Among injected objects, the first whose registered type is the field's
 * own or derived from it wins, so the order of the Inject calls matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ecs/Filter.h"
#include "ecs/SystemManager.h"

namespace Brolt::Ecs {
namespace {

struct A {};
struct B {};

struct Padding {
    int padding = 0;
};
struct Settings {
    int speed = 0;
};
/// Its Settings lie at an offset, so a conversion that only reinterprets the pointer shows.
struct LevelSettings : Padding, Settings {};

struct FilterUser : System {
    struct OwnComp {
        int value = 1;
    };

    void Fields(Injector& fill) override { fill(ab, ba, own, anyFilter); }
    void Awake() override { world->NewEntity().AddComponent<A>(); }

    Filter<A, B>* ab = nullptr;
    // The same components in another order make another filter type, with an index of its own.
    Filter<B, A>* ba = nullptr;
    Filter<OwnComp>::Exclude<A>* own = nullptr;
    FilterBase* anyFilter = nullptr;
};

struct LaterFilterUser : System {
    void Fields(Injector& fill) override { fill(a, ab); }

    Filter<A>* a = nullptr;
    Filter<A, B>* ab = nullptr;
};

struct SettingsUser : System {
    void Fields(Injector& fill) override { fill(settings, levelSettings); }

    const Settings* settings = nullptr;
    LevelSettings* levelSettings = nullptr;
};

struct InjectionTest : testing::Test {
    World world;
    SystemManager manager{world};
    SettingsUser& user = manager.AddSystem<SettingsUser>();
    Settings settings;
    LevelSettings levelSettings;
};

TEST_F(InjectionTest, SharesOneFilterPerTypeAndMakesThemAllBeforeAnySystemWakes) {
    auto& first = manager.AddSystem<FilterUser>();
    auto& later = manager.AddSystem<LaterFilterUser>();
    later.active = false;
    manager.Awake();

    EXPECT_EQ(first.ab, later.ab);
    EXPECT_EQ(first.ab->filterIdx, 0);
    EXPECT_EQ(first.ba->filterIdx, 1);
    EXPECT_EQ(first.own->filterIdx, 2);
    // Indices follow the order of first request: `ab` reuses filter 0, so this is the fourth
    // filter.
    EXPECT_EQ(later.a->filterIdx, 3);
    // The entity was made in first's Awake, so this filter already existed then, although its
    // system was added later and is inactive.
    EXPECT_EQ(later.a->NumberOfEntities(), 1);
    // A bare FilterBase pointer names no particular filter, so it stays null.
    EXPECT_EQ(first.anyFilter, nullptr);
}

TEST_F(InjectionTest, AnEarlierBaseObjectKeepsItsField) {
    manager.Inject(&settings);
    manager.Inject(&levelSettings);
    manager.Awake();

    EXPECT_EQ(user.settings, &settings);
    EXPECT_EQ(user.levelSettings, &levelSettings);
}

TEST_F(InjectionTest, AnEarlierDerivedObjectAlsoFillsFieldsOfItsBase) {
    manager.Inject(&levelSettings);
    manager.Inject(&settings);
    manager.Awake();

    // The comparison converts to Settings*, the part that lies behind the Padding.
    EXPECT_EQ(user.settings, &levelSettings);
    EXPECT_EQ(user.levelSettings, &levelSettings);
}

TEST_F(InjectionTest, TheRegisteredTypeCountsAndAFieldThatNothingFitsKeepsItsValue) {
    LevelSettings earlier;
    user.levelSettings = &earlier;
    // Registered as Settings, so it does not fill the LevelSettings field, though the object is
    // one.
    manager.Inject<Settings>(&levelSettings);
    manager.Awake();

    EXPECT_EQ(user.settings, &levelSettings);
    EXPECT_EQ(user.levelSettings, &earlier);
}

TEST_F(InjectionTest, ANullObjectIsAssignedLikeAnyOther) {
    // Set beforehand, so that null afterwards shows an assignment and not a skipped field.
    user.settings = &settings;
    manager.Inject<LevelSettings>(nullptr);
    manager.Awake();

    EXPECT_EQ(user.settings, nullptr);
}

TEST_F(InjectionTest, KeepsASharedObjectAliveAndRefusesASecondOfItsType) {
    auto shared = std::make_shared<Settings>();
    const std::weak_ptr watched = shared;
    manager.Inject(shared);
    shared.reset();
    // The refusal must leave the first object in place, which the last comparison confirms.
    EXPECT_THROW(manager.Inject(&settings), std::invalid_argument);
    manager.Awake();

    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(user.settings, watched.lock().get());
}

}  // namespace
}  // namespace Brolt::Ecs
