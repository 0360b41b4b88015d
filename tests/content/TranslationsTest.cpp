/*
 * Checks that the content's texts are complete and can be drawn. Some tests walk the translation
 * table itself: the languages against English, the characters against the font, names in capitals
 * against ordinary names. The others start from labels, levels and flag files and ask
 * LocalizationManager whether it has a text for each.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Unicode.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "game/screens/selection/LevelInfoMono.h"
#include "game/shell/localization/LocalizedLabel.h"
#include "game/shell/localization/TextUtils.h"
#include "tests/support/GameTest.h"

namespace BroltGame {
namespace {

using TranslationsTest = Testing::GameTest;

// Goes into subfolders but returns bare names: `a/b.png` gives `b`.
std::vector<std::string> FileStems(const std::string& folder) {
    std::vector<std::string> stems;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Testing::ContentDir() + "/" + folder)) {
        if (entry.is_regular_file()) stems.push_back(entry.path().stem());
    }
    return stems;
}

template <class Label>
void ExpectLabelsHaveTexts(const SceneObject& root) {
    const std::string unset = LocalizedLabel<Label>().textId;  // in a template that takes its id as a parameter
    for (const auto& label : root.GetComponentsInChildren<LocalizedLabel<Label>>(true)) {
        EXPECT_TRUE(label->textId == unset || LocalizationManager::HasText(label->textId))
            << label->textId << " in " << root.name;
    }
}

TEST_F(TranslationsTest, EveryTextIsInAllNineLanguages) {
    const TranslationTable& table = LocalizationManager::LookUpTable();
    for (const char* code : {"en", "fr", "ja", "zh-CN", "zh-TW", "de", "es", "ru", "tr"}) {
        // English is the reference: an id that only another language has is not noticed here.
        for (const auto& [id, english] : table.at("en")) {
            const auto text = table.at(code).find(id);
            // Asserted, because the next line reads the entry found.
            ASSERT_TRUE(text != table.at(code).end() && !text->second.empty()) << id << " in " << code;
            // Compares the number of percent signs, not their order: "%d/%d" against "%d" is 2
            // against 1 and fails.
            EXPECT_EQ(std::ranges::count(text->second, '%'), std::ranges::count(english, '%')) << id << " in " << code;
        }
    }
}

TEST_F(TranslationsTest, TheFontsHaveEveryCharacter) {
    for (const auto& [code, texts] : LocalizationManager::LookUpTable()) {
        for (const auto& [id, text] : texts) {
            for (const char32_t character : Unicode::Decode(text)) {
                if (character == '\n') continue;
                EXPECT_FALSE(GlyphAtlas::Instance().Find(character, Font::Bold).missing) << id << " in " << code;
            }
        }
    }
}

/// The map names a country by its id and the start screen by the id in capitals: both must give the same name.
TEST_F(TranslationsTest, EachCountrysNameInCapitalsIsItsNameUpperCased) {
    int countries = 0;
    for (const auto& [code, texts] : LocalizationManager::LookUpTable()) {
        for (const auto& [id, name] : texts) {
            const auto capitals = texts.find(TextUtils::ToUpperEng(id));
            // An id without a counterpart in capitals is no pair, and one already in capitals
            // finds itself.
            if (capitals == texts.end() || capitals->first == id) continue;
            ++countries;
            std::string cased = name;
            if (code == "tr") {  // the dotted and the dotless i keep their dot
                // General upper-casing turns i into I, which in Turkish is the capital of ı. With
                // this step first, "Çin" becomes "Çİn" and then "ÇİN".
                for (const auto& [lower, upper] : {std::pair{"i", "\u0130"}, std::pair{"\u0131", "I"}}) {
                    // The search goes on behind the replacement, whose length differs: İ takes two
                    // bytes in UTF-8, i one.
                    for (std::size_t at = cased.find(lower); at != std::string::npos;
                         at = cased.find(lower, at + std::strlen(upper))) {
                        cased.replace(at, std::strlen(lower), upper);
                    }
                }
            }
            EXPECT_EQ(Unicode::ToUpper(cased), capitals->second) << id << " in " << code;
        }
    }
    // Without pairs the loops would compare nothing and pass. More than 270 are expected, on
    // average over 30 for each of nine languages.
    EXPECT_GT(countries, 30 * 9);
}

TEST_F(TranslationsTest, EveryLabelOfTheContentHasItsText) {
    std::vector<Ref<SceneObject>> roots;
    for (const std::string folder : {"scenes", "templates"}) {
        for (const std::string& name : FileStems(folder)) {
            try {
                roots.push_back(folder == "scenes" ? Resources::LoadScene(name) : Resources::LoadTemplate(name));
            } catch (const ContentError&) {
                // It needs parameters, so it is checked where it is used.
            }
        }
    }
    // With no roots the checks below would pass without looking at a label.
    ASSERT_FALSE(roots.empty());

    for (const Ref<SceneObject>& root : roots) {
        ExpectLabelsHaveTexts<Text>(*root);
        ExpectLabelsHaveTexts<WorldText>(*root);
    }
}

TEST_F(TranslationsTest, EveryCountryIsNamedForTheMapAndForTheStartScreen) {
    const auto journey = Resources::LoadTemplate("Journey")->GetComponent<LevelSelection::LevelInfoMono>();
    for (const auto& level : journey->levelInfo) {
        EXPECT_TRUE(LocalizationManager::HasText(level.flagName)) << level.flagName;
    }
    // A flag's file name serves as the country's id, whose form in capitals is looked up.
    for (const std::string& flag : FileStems("flags")) {
        EXPECT_TRUE(LocalizationManager::HasText(TextUtils::ToUpperEng(flag))) << flag;
    }
}

}  // namespace
}  // namespace BroltGame
