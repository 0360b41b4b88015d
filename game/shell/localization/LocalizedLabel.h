/*
 * Puts a translated text on a label when its behaviour starts. Content supplies the id, the
 * parameters and optionally the label; OnValidate fills in a missing label from the same object,
 * and Start relies on that. The template holds all the logic, and the final classes only choose
 * the label type.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/shell/Namespaces.h"
#include "game/shell/localization/LocalizationManager.h"

namespace BroltGame::Localization {

/// Gives a label its text, once, as it starts.
template <class Label>
class LocalizedLabel : public Behaviour {
public:
    /// The object's own when content names none.
    Ref<Label> text;
    std::string textId = "TEST";
    std::vector<std::string> parameters;

    void Fields(FieldVisitor& field) override {
        field("text", text);
        field("textId", textId);
        field("parameters", parameters);
    }

    void OnValidate() override {
        if (!text) text = GetSceneObject().template GetComponent<Label>();
        if (!text) throw std::invalid_argument("there is no label for the text " + textId);
    }

    // Runs once, so a later change of language does not reach a label that has already started.
    void Start() override { text->text = LocalizationManager::GetText(textId, parameters); }
};

class TextLocalizationMono final : public LocalizedLabel<Text> {};
class RichTextLocalizationMono final : public LocalizedLabel<WorldText> {};
// Works just like TextLocalizationMono, since both use Text; only the type is different.
class RichTextUILocalizationMono final : public LocalizedLabel<Text> {};

}  // namespace BroltGame::Localization
