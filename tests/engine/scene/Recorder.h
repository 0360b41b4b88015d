/*
 * Records the order in which the engine calls a behaviour and lets a test step in at a chosen
 * call. Each callback goes through Note, which appends to the static list of notes and then looks
 * for a reaction under the same text. Both containers are shared by all recorders and outlive a
 * test, so RecorderTest empties them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/core/FieldVisitor.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// Notes each of its callbacks as "Object.Callback", and then runs the test's reaction to that note, if there is one.
class Recorder final : public Engine::Behaviour {
public:
    static inline std::vector<std::string> notes;
    static inline std::map<std::string, std::function<void(Recorder&)>> reactions;

    Engine::Ref<Recorder> partner;

    void Fields(Engine::FieldVisitor& field) override { field("partner", partner); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnTriggerEnter(Engine::Collider&) override { Note("OnTriggerEnter"); }
    void OnAnimatorIK(int) override { Note("OnAnimatorIK"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& callback) {
        const std::string note = GetSceneObject().name + '.' + callback;
        notes.push_back(note);
        // The note is already listed, so calls that the reaction causes come after it. Nothing of
        // this object is used afterwards, which lets a reaction destroy it.
        if (const auto reaction = reactions.find(note); reaction != reactions.end()) reaction->second(*this);
    }
};

/// Runs one fixed step a frame.
class RecorderTest : public EngineTest {
protected:
    RecorderTest() {
        options.simulatedFrameRate = 50;
        Recorder::notes.clear();
    }

    void TearDown() override {
        // Cleared first, since reactions may hold references to locals of the finished test, and
        // the base's teardown could still cause callbacks.
        Recorder::reactions.clear();
        EngineTest::TearDown();
    }

    void RegisterTypes(Engine::ContentTypes& types) override { types.AddBehaviour<Recorder>("Recorder"); }

    Recorder& Add(const std::string& name) {
        return *Spawn("{components: [Recorder], name: " + name + '}').GetComponent<Recorder>();
    }

    static Recorder& RecorderOf(const std::string& name) { return *Named(name).GetComponent<Recorder>(); }
    // Empties the list as well, so the next check sees only later calls.
    static std::vector<std::string> TakeNotes() { return std::exchange(Recorder::notes, {}); }
};

}  // namespace Testing
