/*
 * Drives a system manager with probes that write to one shared log, so that each test reads the
 * order of calls from a string. Frames() puts a bar after each update, so the text between two
 * bars belongs to one frame. Time moves by a fixed 0.25 per update, which lets the tests say in
 * exactly which frame a delayed action is due.
 */
#include "ecs/SystemManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "ecs/DTime.h"
#include "ecs/Filter.h"

namespace Brolt::Ecs {
namespace {

struct Message {
    std::string text;
};

/// Writes its name to the log in every pass, and in `Update` also the messages that it sees.
struct Probe : System {
    Probe(std::string name, std::string& log) : name(std::move(name)), log(log) {}

    void Fields(Injector& fill) override { fill(messages); }
    void Awake() override { log += name + "awake "; }
    void Start() override { log += name + "start "; }
    void FixedUpdate() override { log += name + "fixed "; }
    void LateUpdate() override { log += name + "late "; }
    void OnDestroy() override { log += name + "destroy "; }
    void Update() override {
        log += name;
        for (int i : *messages) log += messages->Get1(i).text;
        // Emptied before the call, so that the function runs in one Update only, even if it
        // throws.
        if (once) std::exchange(once, nullptr)();
    }

    std::string name;
    std::string& log;
    std::function<void()> once;  // runs in the next Update
    Filter<Message>* messages = nullptr;
};

struct SystemManagerTest : testing::Test {
    // 0.25 is exact in binary, so two updates add up to exactly 0.5.
    SystemManagerTest() { DTime::deltaTime = 0.25f; }

    Probe& AddProbe(const std::string& name, int groupFlags = 0) {
        Probe& probe = manager.AddSystem(std::make_unique<Probe>(name, log), groupFlags);
        // Set by hand, so that the probe can read messages in tests that call Update() without
        // Awake() before it.
        probe.messages = &world.GetFilter<Filter<Message>>();
        return probe;
    }

    std::function<void()> Logging(const std::string& text) {
        return [this, text] { log += text; };
    }

    /// What the next updates log, with a bar after each.
    std::string Frames(int count) {
        log.clear();
        for (int i = 0; i < count; ++i) {
            manager.Update();
            log += '|';
        }
        return log;
    }

    // Declared before the manager and so destroyed after it, because the probes handed to the
    // manager refer to this string.
    std::string log;
    World world;
    SystemManager manager{world};
};

TEST_F(SystemManagerTest, OnlyFramePassesSkipSystemsThatAreOff) {
    AddProbe("A").active = false;
    AddProbe("C", 2);
    manager.InsertSystem(std::make_unique<Probe>("B", log), 1);
    // Three systems are present, so 3 would still append and 4 is the first position that is
    // refused.
    EXPECT_THROW(manager.InsertSystem(std::make_unique<Probe>("X", log), 4), std::out_of_range);
    manager.DisableSystems(2);

    manager.Awake();
    manager.Start();
    manager.FixedUpdate();
    manager.Update();
    manager.LateUpdate();
    world.Destroy();
    // A is off by itself and C through its group, so both miss the fixed, frame and late passes
    // but still awake, start and are destroyed. "BBlate" is B's bare name from Update and then its
    // late pass.
    EXPECT_EQ(log, "Aawake Bawake Cawake Astart Bstart Cstart Bfixed BBlate Adestroy Bdestroy Cdestroy ");
}

// Group 6 goes off with mask 2 because 6 & 2 is not 0, and comes back with it although ~0 had also
// switched off its bit 4. Group 0 shares no bit with any mask, so it stays on throughout.
TEST_F(SystemManagerTest, GroupsSwitchByAnySharedBit) {
    for (int groupFlags : {0, 2, 4, 6}) AddProbe(std::to_string(groupFlags), groupFlags);
    manager.DisableSystems(2);
    EXPECT_EQ(Frames(1), "04|");
    manager.DisableSystems(~0);
    EXPECT_EQ(Frames(1), "0|");
    manager.EnableSystems(2);
    EXPECT_EQ(Frames(1), "026|");
}

TEST_F(SystemManagerTest, ADueActionRunsJustBeforeItsSystemsTurnEvenIfThatIsOff) {
    Probe& a = AddProbe("A");
    Probe& b = AddProbe("B");
    a.once = [&] { a.CallLater(0.5f, Logging("a")); };
    b.CallLater(0, [&] { b.active = false; });
    b.CallLater(0.5f, Logging("b"));
    b.CallLater(std::numeric_limits<float>::quiet_NaN(), Logging("never"));

    // The action "b" waits from before the first update and is due in the second, as 2 * 0.25 =
    // 0.5. The action "a" is queued during the first update, after that frame's turn for actions,
    // and so comes one frame later.
    EXPECT_EQ(Frames(4), "A|Ab|aA|A|");
}

TEST_F(SystemManagerTest, TheLastActionTakesThePlaceOfOneThatRanAndIsCountedOnce) {
    Probe& probe = AddProbe("");
    probe.CallLater(0, Logging("a"));
    probe.CallLater(0, Logging("b"));
    probe.CallLater(0.5f, Logging("c"));
    probe.CallLater(0, Logging("d"));

    // After "a" ran, "d" moves into its place and runs; then "c" moves there and is counted down
    // to 0.25, and "b" runs. Counted twice in that frame, "c" would already have come before the
    // first bar.
    EXPECT_EQ(Frames(2), "adb|c|");
}

TEST_F(SystemManagerTest, AnActionMayMakeItsOwnQueueGrowAndIsReleasedOnceItHasRun) {
    Probe& probe = AddProbe("");
    const auto captured = std::make_shared<int>();
    probe.CallLater(0, [this, &probe] {
        // The queue may move its storage during these calls, yet the line after the loop still
        // needs the captured `this`.
        for (int i = 0; i < 20; ++i) probe.CallLater(0, Logging("x"));
        log += "first ";
    });
    probe.CallLater(0, [captured] {});

    EXPECT_EQ(Frames(1), "first " + std::string(20, 'x') + "|");
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(SystemManagerTest, AnActionThatThrowsEndsThePassAndRunsAgain) {
    bool failing = true;
    AddProbe("A").CallLater(0, [&] {
        if (std::exchange(failing, false)) throw std::runtime_error("action");
        log += "again ";
    });

    EXPECT_THROW(Frames(1), std::runtime_error);
    EXPECT_EQ(log, "");
    EXPECT_EQ(Frames(2), "again A|A|");
}

TEST_F(SystemManagerTest, EverySystemSeesAnEventInExactlyTheNextFrame) {
    AddProbe("A");
    Probe& sender = AddProbe("B");
    AddProbe("C");
    sender.once = [&] {
        sender.SendEvent(Message{"1"});
        manager.SendEvent(Message{"2"});
    };

    // C follows the sender but sees nothing in the first frame, and A precedes it but sees both
    // events in the second.
    EXPECT_EQ(Frames(3), "ABC|A12B12C12|ABC|");
}

TEST_F(SystemManagerTest, AnEntityInTheSlotOfAConsumedEventIsLeftAlone) {
    Probe& probe = AddProbe("");
    Entity successor;
    probe.SendEvent<Message>();
    probe.once = [&] {
        probe.messages->GetEntity(0).Destroy();
        // Takes the slot freed last, so it has the idx of the event under a newer generation.
        // Clearing events by idx alone would destroy it.
        successor = world.NewEntity();
    };
    Frames(2);

    EXPECT_TRUE(successor.IsAlive());
}

TEST_F(SystemManagerTest, AddingASystemEndsTheRunningPass) {
    AddProbe("A").once = [&] { AddProbe("C"); };
    AddProbe("B");

    EXPECT_THROW(Frames(1), std::logic_error);
    EXPECT_EQ(log, "A");
    EXPECT_EQ(Frames(1), "ABC|");
}

TEST_F(SystemManagerTest, AWorldMayOutliveItsManager) {
    auto shortLived = std::make_unique<SystemManager>(world);
    shortLived->AddSystem(std::make_unique<Probe>("gone", log));
    // From here on the world must not call this manager, while the fixture's own one still hears
    // of the destruction.
    shortLived.reset();
    AddProbe("A");
    world.Destroy();

    EXPECT_EQ(log, "Adestroy ");
}

}  // namespace
}  // namespace Brolt::Ecs
