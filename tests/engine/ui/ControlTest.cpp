/*
 * Drives a button and a text field with pointer, key and text input, and checks what their signals
 * report. The fixture puts a red button in the middle of the screen and counts its clicks in a
 * listener tied to its lifetime. Input that goes through the queue takes effect in a later step,
 * so the order of queue calls and steps matters.
 */
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Pixels.h"

namespace Engine {
namespace {

constexpr Vector2 Center{270, 480};

class ControlTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Spawn("{use: ScreenCanvas, children: [{use: Button, name: Go, text: GO, color: [1, 0, 0, 1]}]}");
        button = Named("Go").GetComponent<Button>();
        button->onClick.AddListener(lifetime, [this] { ++clicks; });
    }

    void Press(Key key) {
        // Press and release fall in separate steps, so the key is held for a frame.
        InputQueue::PressKey(key);
        Step();
        InputQueue::ReleaseKey(key);
        Step();
    }

    Lifetime lifetime;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ControlTest, ATapClicksButADragOrAMissDoesNot) {
    Tap({270, 700});
    EXPECT_FALSE(UI::IsPointerOverUI());
    Drag(Center, Center + Vector2{100, 0});
    EXPECT_TRUE(UI::IsPointerOverUI());
    Drag({270, 530}, {270, 515});
    EXPECT_EQ(clicks, 0);

    Tap(Center);
    // A slip of (8, 8), about 11 pixels, still counts as a click, unlike the drag of 100.
    Drag(Center, Center + Vector2{8, 8});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlTest, ACoveredDisabledOrClippedButtonTakesNoClick) {
    // The cover is fully transparent and must take the tap all the same.
    SceneObject& cover = Spawn("{use: ScreenCanvas, order: 1, children: [{use: Backdrop, color: [0, 0, 0, 0]}]}");
    Tap(Center);
    Scene::DestroyImmediate(cover);

    button->SetEnabled(false);
    Tap(Center);
    EXPECT_TRUE(UI::IsPointerOverUI());
    button->SetEnabled(true);

    Spawn("{name: Mask, rect: {size: 100}, components: [RectMask]}")
        .GetTransform()
        .SetParent(button->GetTransform().Parent(), false);
    button->GetTransform().SetParent(Named("Mask").GetTransform(), false);
    Tap(Center + Vector2{50, 0});
    EXPECT_EQ(clicks, 0);

    // This click shows that the button still works, so the zero above is owed to the cover, the
    // disabling and the mask.
    Tap(Center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, LooksPressedWhileHeld) {
    const auto redAtEdge = [this] {
        StepAndDraw();
        return Testing::PixelAt(*Graphics::Screenshot(), {0.25f, 0.5f}).r;
    };
    InputQueue::PressPointer(Center);
    EXPECT_NEAR(redAtEdge(), 0.9f, 0.02f);
    InputQueue::ReleasePointer();
    EXPECT_NEAR(redAtEdge(), 1, 0.02f);
}

TEST_F(ControlTest, ListenersMayLeaveDieThrowAndDestroyTheButton) {
    int strays = 0;
    Signal::ListenerId removed = 0;
    // The id is captured by reference because the listener it names is added only afterwards. That
    // listener comes later in the same click and must already be gone by then.
    button->onClick.AddListener(lifetime, [&] { button->onClick.RemoveListener(removed); });
    removed = button->onClick.AddListener(lifetime, [&] { ++strays; });
    {
        Lifetime brief;
        button->onClick.AddListener(brief, [&] { ++strays; });
    }
    button->onClick.AddListener(lifetime, [&] {
        // This destroys the button, and its signal with it, while the signal is still calling
        // listeners. The second tap then finds nothing to click.
        Scene::DestroyImmediate(button->GetSceneObject());
        throw std::runtime_error("oops");
    });

    Tap(Center);
    Tap(Center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strays, 0);
    EXPECT_THAT(Testing::TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(ControlTest, AFieldTakesTypingOnceItIsClicked) {
    Spawn(R"({use: ScreenCanvas, order: 1, children: [
        {name: Field, rect: {size: 400}, components: [InputField: {textComponent: Label, masked: true}], children: [{use: Label}]}]})");
    InputField& field = *Named("Field").GetComponent<InputField>();
    std::string submitted;
    field.onSubmit.AddListener(lifetime, [&] { submitted = field.text; });

    InputQueue::TypeText("ignored");
    Step();
    Tap(Center);
    InputQueue::TypeText("süß");
    Step();
    Press(Key::Backspace);
    Press(Key::Return);
    Press(Key::Escape);

    // Backspace takes away one whole character, though ß is two bytes in UTF-8. The field keeps
    // the real text, while the label shows one bullet for each character.
    EXPECT_EQ(submitted, "sü");
    EXPECT_EQ(field.textComponent->text, "••");
}

}  // namespace
}  // namespace Engine
