#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/objects/SceneSingleton.h"
#include "game/shell/Namespaces.h"
#include "game/shell/constants/ResourcesPath.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace BroltGame::DeveloperWindow {

/// The testers' command line. It asks for a password until the right one has been given once.
class DevWindow final : public SceneSingleton<DevWindow> {
public:
    using Tokens = std::vector<std::string>;

    struct Command {
        std::string name;
        std::string usage;
        /// Takes all words of the line, its own name first.
        std::function<void(const Tokens&)> execute;
    };

    static inline const SceneSingletonAttribute Policy{
        .typeName = "DevWindow",
        .singletonTypePriority = {SceneSingletonAttribute::Type::LoadedFromResources},
        .destroyOnLoad = true,
        .resourcesLoadPath = ResourcesPath::DevWindow,
    };

    Ref<Button> sendButton;
    Ref<Button> clearButton;
    Ref<Button> closeButton;
    Ref<InputField> commandField;
    Ref<Text> outputText;
    /// Not the password itself, but what CalculateMD5Hash makes of it.
    std::string password;

    static bool LoggedIn();
    static void SetLoggedIn(bool value);

    /// In upper-case hexadecimal. Each character outside ASCII counts as "?".
    static std::string CalculateMD5Hash(std::string_view input);

    void Fields(FieldVisitor& field) override;
    void OnValidate() override;

private:
    void OnAwake() override;
    void OnSendButtonClicked();
    void OnClearButtonClicked();

    void TryPassword(std::string_view attempt);
    void SetLogin(bool value);
    void ExecuteCommand(const Tokens& tokens);
    void Help();
    void SendOutput(std::string_view output);

    /// This console's own: the command "reset" forgets the saved login, but not this one.
    bool login = false;
    std::vector<Command> commands;
};

}  // namespace BroltGame::DeveloperWindow
