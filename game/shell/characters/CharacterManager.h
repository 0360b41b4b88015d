#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/objects/SceneSingleton.h"
#include "framework/save/Data.h"
#include "game/shell/characters/CharacterList.h"
#include "game/shell/constants/ResourcesPath.h"

namespace BroltGame::Character {

/// Which characters there are, which the player owns and which one runs. Nothing here saves the store.
class CharacterManager final : public SceneSingleton<CharacterManager> {
public:
    static inline const auto Policy = SceneSingletonAttribute::KeptFromResources(ResourcesPath::CharacterManager);
    static constexpr const char* DefaultCharacterId = "character_default";

    std::shared_ptr<CharacterList> characterList;
    Ref<SceneObject> defaultCharacterEntityTemplate;

    // The catalogue by tier, in its order.
    std::vector<CharacterList::Character> goodCharacters;
    std::vector<CharacterList::Character> rareCharacters;
    std::vector<CharacterList::Character> epicCharacters;

    static std::string CurrentCharacterId();
    static void SetCurrentCharacter(const std::string& characterId);
    static bool IsCurrentCharacter(const std::string& characterId) { return CurrentCharacterId() == characterId; }

    /// The default template when the current id is not in the catalogue.
    Ref<SceneObject> GetCurrentCharacterEntity() const;
    /// Null, with an error in the log, for an id that is not in the catalogue.
    Ref<SceneObject> GetCharacterEntity(const std::string& characterId) const;

    static std::vector<std::string>& UnlockedCharacters();
    // Not static, as the starting character is unlocked only once the manager exists.
    bool IsUnlocked(const std::string& characterId) const;
    bool AllUnlocked() const;
    /// Those of a tier that are not unlocked, in its order.
    std::vector<CharacterList::Character> LockedAmong(std::vector<CharacterList::Character> tier) const;
    void UnlockCharacter(const std::string& characterId);
    void UnlockAll();

    /// The rewarded adverts watched for each character, read from the store on first use.
    static Table<int>& CharacterRewardedDictionary();
    /// Writes those counts back into the store.
    static void SaveCharacterRewardedDictionary();
    static void UnloadCharacterRewardedDictionary();
    static std::vector<std::string>& CharacterRewardedKeys();
    static std::vector<int>& CharacterRewardedValues();

    /// For debugging: makes each entry of the catalogue the current character in turn.
    void NextCharacter();

    void Fields(FieldVisitor& field) override;

private:
    void OnAwake() override;

    std::map<std::string, Ref<SceneObject>> characterEntityMap;
    std::size_t testCharacterIdx = 0;
};

}  // namespace BroltGame::Character
