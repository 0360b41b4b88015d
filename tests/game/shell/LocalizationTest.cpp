/*
 * Checks how texts are looked up by id in a translation table, in the language of the device or in
 * English where the table lacks that language. All tests but the last restart the program with a
 * language and a small table of their own; the last one goes through the table that the game ships
 * with. What the lookup complains about is read back from the logged warnings and errors.
 */
#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "game/shell/localization/LocalizedLabel.h"
#include "game/shell/localization/TextUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"

namespace BroltGame::Localization {
namespace {

using namespace LocalizationManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalizationTest : public Testing::GameTest {
protected:
    // The language is set before the restart and the table defined after it, so that the first
    // lookup meets both.
    void StartWith(const std::string& deviceLanguage, const std::string& table) {
        options.language = deviceLanguage;
        Restart();
        Resources::Define("data/Translations.csv", table);
    }
};

TEST_F(LocalizationTest, TextsAreTrimmedUnescapedAndFilledIn) {
    // A hyphen in a cell stands for a line break and an asterisk for a comma, which would
    // otherwise end the cell. Blank lines and spaces around cells don't count.
    StartWith("pt", "id, en \r\n\r\n HI , HELLO-WORLD* AGAIN \r\nLEVEL,LEVEL %s OF %s\r\n");
    EXPECT_EQ(GetText("HI"), "HELLO\nWORLD, AGAIN");
    // Parameters fill the %s marks from the left. A surplus one is dropped, and a mark without a
    // parameter stays as it is.
    EXPECT_EQ(GetText("LEVEL", {"3", "7", "9"}), "LEVEL 3 OF 7");
    EXPECT_EQ(GetText("LEVEL", {"3"}), "LEVEL 3 OF %s");
    // An unknown id gives the id behind [W], or the fallback text if there is one. Neither case
    // logs a warning.
    EXPECT_EQ(GetText("PLAY"), "[W]PLAY");
    EXPECT_EQ(GetText("PLAY", {}, "Go"), "Go");
    EXPECT_THAT(Testing::TakeWarnings(), IsEmpty());
}

TEST_F(LocalizationTest, ALanguageThatTheTableLacksIsGivenUpForGood) {
    StartWith("fr", "id,en\nHI,Hello");
    EXPECT_FALSE(HasText("HI"));
    EXPECT_EQ(GetText("HI"), "Hello");
    EXPECT_EQ(GetText("HI"), "Hello");
    // Two lookups give a single warning, because the first one already changes the language to
    // English.
    EXPECT_THAT(Testing::TakeWarnings(), ElementsAre("Missing Language Code: False fr"));

    // The change outlives a restart: this table has French, yet the text still comes from the
    // English column.
    StartWith("fr", "id,en,fr\nHI,Hello,Salut");
    EXPECT_EQ(GetText("HI"), "Hello");
}

TEST_F(LocalizationTest, LinesThatBreakTheTableAreSkipped) {
    // Of the two de columns the first counts. Row B has five cells for four columns and the second
    // A repeats an id, so both are skipped with an error. Row C is merely short: it logs nothing,
    // and its missing German text isn't replaced by the English one.
    StartWith("de", "id,en,de,de\nA,a,ä,again\nB,1,2,3,4\nA,x,y\nC,c");
    EXPECT_EQ(GetText("A"), "ä");
    EXPECT_EQ(GetText("B"), "[W]B");
    EXPECT_EQ(GetText("C"), "[W]C");
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("line 1"), HasSubstr("line 3"), HasSubstr("line 4")));
}

TEST_F(LocalizationTest, WithoutEnglishTextsAreMissing) {
    // Only English can stand in for a missing language, not just whichever column the table has.
    StartWith("fr", "id,de\nA,ä");
    EXPECT_EQ(GetText("A"), "[W]A");
}

TEST_F(LocalizationTest, ALabelTakesItsTextAsItStarts) {
    StartWith("tr", "id,en,tr\nHI,Hello %s,Merhaba %s");
    const SceneObject& label =
        Spawn("components: [WorldText, RichTextLocalizationMono: {textId: HI, parameters: [Ada]}]");
    Step();
    // The label has set its text by now, so the change of language doesn't reach it.
    SetLanguageCode(English);
    Step();
    EXPECT_EQ(label.GetComponent<WorldText>()->text, "Merhaba Ada");
    // Even on a Turkish device the i becomes a plain I, without the dot of Turkish capitals.
    EXPECT_EQ(TextUtils::ToUpperEng("istanbul"), "ISTANBUL");
}

TEST_F(LocalizationTest, TheGameHasEveryTextInEveryLanguageOfADevice) {
    // Turkish has to stay the last language of the enum, or those behind it go unchecked.
    for (int language = 0; language <= static_cast<int>(Language::Turkish); ++language) {
        const std::string code(GetLanguageCode(static_cast<Language>(language)));
        SetLanguageCode(code);
        // The English column supplies the ids. The empty fallback makes a missing text come back
        // empty, so it fails here under its language and id.
        for (const auto& [id, english] : LookUpTable().at("en"))
            EXPECT_NE(GetText(id, {}, ""), "") << code << ' ' << id;
    }
    EXPECT_THAT(Testing::TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace BroltGame::Localization
