/*
 * Checks how serialized wrappers in a template turn into components on an entity. Bind writes a
 * template around the given wrappers, loads it and makes an entity from it in the fixture's world,
 * and the tests read the resulting components. Covered are the choice between the three kinds of
 * text and the start values of the end screen's components.
 */
#include "ecs/World.h"
#include "engine/content/Resources.h"
#include "game/screens/end/EndPopupComps.h"
#include "game/screens/widgets/TextComp.h"
#include "scene/binding/SceneObjectEntity.h"
#include "tests/support/GameTest.h"

namespace BroltGame::UI {
namespace {

class ScreenWrappersTest : public Testing::GameTest {
protected:
    /// Binds a new object with the given wrappers, which may name its children Label and Sign.
    Entity Bind(const std::string& components) {
        const std::string name = "Probe" + std::to_string(++probes);  // a template is loaded once
        Resources::Define("templates/" + name + ".yaml",
                          "rect: {size: 100}\ncomponents: [SceneObjectEntity, " + components +
                              "]\nchildren: [{use: Label}, {name: Sign, components: [WorldText]}]");
        return SceneObjectEntity::CreateEntity(world, *Resources::LoadTemplate(name));
    }

    World world;
    int probes = 0;
};

TEST_F(ScreenWrappersTest, ATextTakesTheFirstLabelThatIsSetAndTheLastKindWhenNoneIs) {
    // The order of preference is text, richText, richUIText. The first row sets all three and gets
    // only a TextComp, the second lacks text and gets a RichTextComp, and the empty one falls
    // through to RichTextUIComp.
    const struct {
        const char* fields;
        bool text, richText, richUIText;
    } cases[] = {
        {"{text: Label, richText: Sign, richUIText: Label}", true, false, false},
        {"{richText: Sign, richUIText: Label}", false, true, false},
        {"{}", false, false, true},
    };
    for (const auto& [fields, text, richText, richUIText] : cases) {
        const Entity entity = Bind(std::string("TextSerialized: ") + fields);
        EXPECT_EQ(entity.HasComponent<TextComp>(), text) << fields;
        EXPECT_EQ(entity.HasComponent<RichTextComp>(), richText) << fields;
        EXPECT_EQ(entity.HasComponent<RichTextUIComp>(), richUIText) << fields;
    }
    // The fallback component exists even though no label was named, so its text reference is empty
    // and code using it has to expect that.
    EXPECT_FALSE(Bind("TextSerialized").GetComponent<RichTextUIComp>().text);
}

TEST_F(ScreenWrappersTest, TheEndScreensTimersStartAfreshWithTheirOwnDurations) {
    // A dot points a field at the probe object itself, so that object also needs the Image and the
    // Animator some of the fields ask for.
    const Entity entity = Bind(
        "RewardedGemSerialized: {continueSceneObject: ., arrow: ., arrowContainer: ., multiplierText: Label, "
        "numberOfDiamondsText: Label, animator: .}, "
        "LevelCharacterBarSerialized: {bar: ., levelCompleteText: Label}, "
        "SkipRewardedSerialized: {myRestartButton: ., restartButtonDelay: 1.5}, Image, Animator");

    const RewardedGemComp& gem = entity.GetComponent<RewardedGemComp>();
    // This duration, like those of the bar, appears nowhere in the template; it comes from the
    // component. Only the 1.5 of SkipRewardedComp is passed in, as restartButtonDelay.
    EXPECT_EQ(gem.continueButtonTimer.Duration(), 4);
    EXPECT_EQ(gem.multiplier, 0);

    const LevelCharacterBarComp& bar = entity.GetComponent<LevelCharacterBarComp>();
    EXPECT_EQ(bar.timer.Duration(), 0.75f);
    EXPECT_EQ(bar.effectTimer1.Duration(), 0.4f);
    EXPECT_EQ(bar.effectTimer2.Duration(), 0.65f);
    EXPECT_EQ(bar.effectColor1, Color(0, 0, 0, 0));

    const SkipRewardedComp& skip = entity.GetComponent<SkipRewardedComp>();
    EXPECT_EQ(skip.timer.Duration(), 1.5f);
    // A timer that had already run would cut the first wait short, so these three must begin at
    // zero.
    for (const Timer& timer : {gem.continueButtonTimer, bar.timer, skip.timer}) EXPECT_EQ(timer.TimePassed(), 0);
}

}  // namespace
}  // namespace BroltGame::UI
