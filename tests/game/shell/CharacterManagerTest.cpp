/*
 * Checks which characters a player owns, which one is played and how many adverts were watched for
 * each. The fixture defines a small character list as a template, from which the manager takes its
 * characters. Ownership and the current character are tested through the manager's instance, the
 * advert counts through its static dictionary and the two parallel lists of ids and counts behind
 * it.
 */
#include <gmock/gmock.h>

#include "engine/content/Resources.h"
#include "framework/save/DataManager.h"
#include "game/shell/characters/CharacterManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoggedLines.h"

namespace BroltGame::Character {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

class CharacterManagerTest : public Testing::GameTest {
protected:
    // The templates have to be defined before a test first asks for CharacterManager::Instance.
    // The fallback is named differently from the entity of character_default, so the tests can
    // tell them apart.
    void SetUp() override {
        GameTest::SetUp();
        Resources::Define("templates/Figure.yaml", "{}");
        Resources::Define("templates/CharacterManager.yaml", R"(
components:
  - CharacterManager:
      defaultCharacterEntityTemplate: {use: Figure, name: Fallback}
      characterList:
        characters:
          - {id: character_default, characterEntity: {use: Figure}}
          - {id: fox, type: Rare, characterEntity: {use: Figure, name: Fox}}
          - {id: owl, type: Epic, characterEntity: {use: Figure}})");
    }
};

TEST_F(CharacterManagerTest, AFreshPlayerOwnsOnlyTheDefault) {
    CharacterManager& manager = *CharacterManager::Instance();
    EXPECT_THAT(manager.UnlockedCharacters(), ElementsAre("character_default"));
    EXPECT_TRUE(manager.IsCurrentCharacter("character_default"));
    EXPECT_THAT(manager.rareCharacters, ElementsAre(testing::Field(&CharacterList::Character::id, "fox")));
    EXPECT_FALSE(manager.AllUnlocked());

    manager.UnlockAll();
    EXPECT_THAT(manager.UnlockedCharacters(), ElementsAre("character_default", "fox", "owl"));
    // UnlockAll also tries character_default, which a fresh player already owns. That gives the
    // single warning; fox and owl are new and give none.
    EXPECT_THAT(Testing::TakeWarnings(), ElementsAre("unlock attempt to already unlocked character"));
    EXPECT_TRUE(manager.AllUnlocked());
}

TEST_F(CharacterManagerTest, AnUnknownCurrentCharacterRunsAsTheDefault) {
    CharacterManager& manager = *CharacterManager::Instance();
    manager.SetCurrentCharacter("fox");
    EXPECT_EQ(manager.GetCurrentCharacterEntity()->name, "Fox");
    // An unknown id is accepted here and only replaced when the entity is fetched, where the
    // default template steps in.
    manager.SetCurrentCharacter("yeti");
    EXPECT_EQ(manager.GetCurrentCharacterEntity()->name, "Fallback");

    // Asking for an id directly has no fallback: the result is empty. The two lookups of yeti
    // together log just one error.
    EXPECT_FALSE(manager.GetCharacterEntity("yeti"));
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("There is no character exist with given id *yeti*"));
}

TEST_F(CharacterManagerTest, WatchedAdvertsAreRememberedInTheirOrder) {
    // Each round ends with a restart, so the next one must continue from the save. The owl goes 0
    // to 1, the fox 0 to 1, then the owl 1 to 2, and keeps its first place.
    for (const char* id : {"owl", "fox", "owl"}) {
        ++CharacterManager::CharacterRewardedDictionary().GetOrAdd(id);
        // The dictionary has to reach the saved lists before DataManager::Save, or the restart
        // would drop this round's count.
        CharacterManager::SaveCharacterRewardedDictionary();
        DataManager::Save();
        Restart();
    }
    EXPECT_THAT(CharacterManager::CharacterRewardedKeys(), ElementsAre("owl", "fox"));
    EXPECT_THAT(CharacterManager::CharacterRewardedValues(), ElementsAre(2, 1));
}

TEST_F(CharacterManagerTest, ListsThatDisagreeAreReadAsFarAsTheyAgree) {
    // An id without a count, a count without an id and a repeated id all leave the owl with 2. For
    // the repeated id the first count wins, not the later 1.
    const std::pair<std::vector<std::string>, std::vector<int>> cases[]{
        {{"owl", "fox"}, {2}}, {{"owl"}, {2, 1}}, {{"owl", "owl"}, {2, 1}}};
    for (const auto& [ids, counts] : cases) {
        // Starts each case without a dictionary from the case before, so the lists set next are
        // what the first access reads.
        Restart();
        CharacterManager::CharacterRewardedKeys() = ids;
        CharacterManager::CharacterRewardedValues() = counts;
        const Table<int>& read = CharacterManager::CharacterRewardedDictionary();
        EXPECT_THAT(std::vector(read.begin(), read.end()), ElementsAre(Pair("owl", 2)));
        EXPECT_THAT(Testing::TakeWarnings(), SizeIs(1));
    }
}

}  // namespace
}  // namespace BroltGame::Character
