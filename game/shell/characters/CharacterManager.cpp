/*
 * Answers questions about characters from two sources: tables built from the catalogue in OnAwake,
 * and the player's choice, unlocks and advert counts in the save store. Unlocks are read from and
 * added to the store's own list. The advert counts are worked on in a static table instead, and
 * changes reach the store only through SaveCharacterRewardedDictionary, so that call has to come
 * before the store is saved.
 */
#include "game/shell/characters/CharacterManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "framework/save/DataManager.h"

namespace BroltGame::Character {
namespace {

constexpr std::string_view CurrentCharacterKey = "current_character_id";

// Empty means not read yet, which is different from a table that was read and has no entries.
std::optional<Table<int>> characterRewardedDictionary;

Table<int> PairUp(const std::vector<std::string>& ids, const std::vector<int>& counts) {
    Table<int> pairs;
    std::size_t i = 0;
    // Stops at the end of the shorter list or at a repeated id. Ids a, b, a with counts 3, 1, 5
    // give a=3 and b=1, and a warning after 2 characters. The rest is dropped, and the next save
    // writes the shortened lists.
    for (; i < ids.size() && i < counts.size() && !pairs.Contains(ids[i]); ++i) pairs.GetOrAdd(ids[i], counts[i]);
    if (i < ids.size() || i < counts.size()) {
        Log::Warning("The saved counts of rewarded adverts disagree after " + std::to_string(i) + " characters");
    }
    return pairs;
}

}  // namespace

std::string CharacterManager::CurrentCharacterId() {
    return DataManager::GetString(CurrentCharacterKey, DefaultCharacterId);
}

void CharacterManager::SetCurrentCharacter(const std::string& characterId) {
    DataManager::SetString(CurrentCharacterKey, characterId);
}

Ref<SceneObject> CharacterManager::GetCurrentCharacterEntity() const {
    const auto found = characterEntityMap.find(CurrentCharacterId());
    return found != characterEntityMap.end() ? found->second : defaultCharacterEntityTemplate;
}

Ref<SceneObject> CharacterManager::GetCharacterEntity(const std::string& characterId) const {
    if (const auto found = characterEntityMap.find(characterId); found != characterEntityMap.end())
        return found->second;
    Log::Error("There is no character exist with given id *" + characterId + "*");
    return nullptr;
}

std::vector<std::string>& CharacterManager::UnlockedCharacters() {
    return DataManager::GetStringList("unlocked_characters");
}

bool CharacterManager::IsUnlocked(const std::string& characterId) const {
    const std::vector<std::string>& unlocked = UnlockedCharacters();
    return std::find(unlocked.begin(), unlocked.end(), characterId) != unlocked.end();
}

// Comparing sizes is enough only while the unlocked ids are distinct and all in the catalogue.
// UnlockCharacter refuses repeats, and CharacterList::OnLoaded refuses two entries with one id.
bool CharacterManager::AllUnlocked() const { return UnlockedCharacters().size() == characterList->characters.size(); }

// The tier is taken by value, so a caller can pass goodCharacters and the member keeps all its
// entries.
std::vector<CharacterList::Character> CharacterManager::LockedAmong(std::vector<CharacterList::Character> tier) const {
    std::erase_if(tier, [this](const CharacterList::Character& character) { return IsUnlocked(character.id); });
    return tier;
}

void CharacterManager::UnlockCharacter(const std::string& characterId) {
    if (IsUnlocked(characterId)) return Log::Warning("unlock attempt to already unlocked character");
    // The list is a reference into the store, so this changes the store's data at once, though
    // only in memory.
    UnlockedCharacters().push_back(characterId);
}

void CharacterManager::UnlockAll() {
    for (const CharacterList::Character& character : characterList->characters) UnlockCharacter(character.id);
}

Table<int>& CharacterManager::CharacterRewardedDictionary() {
    if (!characterRewardedDictionary) {
        const std::vector<std::string>& ids = CharacterRewardedKeys();
        characterRewardedDictionary = PairUp(ids, CharacterRewardedValues());
    }
    return *characterRewardedDictionary;
}

void CharacterManager::SaveCharacterRewardedDictionary() {
    // Must come before the lists are cleared. If the table has not been read yet, this call fills
    // it from them, and after the clearing it would find nothing and the counts would be lost.
    const Table<int>& counts = CharacterRewardedDictionary();
    CharacterRewardedKeys().clear();
    CharacterRewardedValues().clear();
    for (const auto& [id, count] : counts) {
        CharacterRewardedKeys().push_back(id);
        CharacterRewardedValues().push_back(count);
    }
}

void CharacterManager::UnloadCharacterRewardedDictionary() { characterRewardedDictionary.reset(); }

std::vector<std::string>& CharacterManager::CharacterRewardedKeys() {
    return DataManager::GetStringList("character_rewarded_keys");
}

std::vector<int>& CharacterManager::CharacterRewardedValues() {
    return DataManager::GetIntList("character_rewarded_values");
}

void CharacterManager::NextCharacter() {
    // With an empty catalogue at() throws here, before the remainder below would divide by zero.
    // With 3 characters the index runs 0, 1, 2, 0, starting from the first entry and not from the
    // current character.
    SetCurrentCharacter(characterList->characters.at(testCharacterIdx).id);
    testCharacterIdx = (testCharacterIdx + 1) % characterList->characters.size();
    Log::Info(CurrentCharacterId());
}

void CharacterManager::Fields(FieldVisitor& field) {
    field.Required("characterList", characterList);
    field.Required("defaultCharacterEntityTemplate", defaultCharacterEntityTemplate);
}

void CharacterManager::OnAwake() {
    using Type = CharacterList::Character::Type;
    for (const CharacterList::Character& character : characterList->characters) {
        characterEntityMap.emplace(character.id, character.characterEntity);
        switch (character.type) {
            case Type::Good: goodCharacters.push_back(character); break;
            case Type::Rare: rareCharacters.push_back(character); break;
            case Type::Epic: epicCharacters.push_back(character); break;
        }
    }
    // A new store has no unlocks, so the starting character is added here. The check avoids the
    // warning that UnlockCharacter would log on later runs.
    if (!IsUnlocked(DefaultCharacterId)) UnlockCharacter(DefaultCharacterId);
}

}  // namespace BroltGame::Character
