/*
 * Runs the developer console, which takes a line of text and appends its answers to an output
 * text. OnAwake wires the controls, loads the commands and adopts the saved login. From then on
 * `login` decides what a sent line means: a password attempt while it is false, a command once it
 * is true. SetLogin changes it together with the masking of the input field, so the two stay in
 * step.
 */
#include "game/screens/console/DevWindow.h"

#include <stdexcept>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Md5.h"
#include "engine/core/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/save/DataManager.h"
#include "game/screens/console/DevCommands.h"
#include "game/shell/localization/TextUtils.h"

namespace BroltGame::DeveloperWindow {
namespace {

constexpr std::string_view LoginKey = "brolt_login";
constexpr std::size_t DigestLength = 32;

}  // namespace

bool DevWindow::LoggedIn() { return DataManager::GetBool(LoginKey, false); }

void DevWindow::SetLoggedIn(bool value) { DataManager::SetBool(LoginKey, value); }

std::string DevWindow::CalculateMD5Hash(std::string_view input) {
    constexpr char32_t LastAscii = 0x7F;
    std::string ascii;
    // Works on decoded characters, not bytes: "é" takes two bytes in UTF-8 but adds a single "?".
    for (const char32_t character : Unicode::Decode(input))
        ascii += character <= LastAscii ? static_cast<char>(character) : '?';
    return Md5Hex(ascii);
}

void DevWindow::Fields(FieldVisitor& field) {
    field.Required("sendButton", sendButton);
    field.Required("clearButton", clearButton);
    field.Required("closeButton", closeButton);
    field.Required("commandField", commandField);
    field.Required("outputText", outputText);
    field.Required("password", password);
}

void DevWindow::OnValidate() {
    // TryPassword compares the digests as text, so one with lower-case digits could never match.
    if (password.size() != DigestLength || password.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        throw std::invalid_argument("password takes an MD5 digest: 32 upper-case hexadecimal digits");
    }
}

void DevWindow::OnAwake() {
    sendButton->onClick.AddListener(this, [this] { OnSendButtonClicked(); });
    commandField->onSubmit.AddListener(this, [this] { OnSendButtonClicked(); });
    clearButton->onClick.AddListener(this, [this] { OnClearButtonClicked(); });
    closeButton->onClick.AddListener(this, [this] { Scene::Destroy(GetSceneObject()); });

    commands = LoadCommands([this](std::string_view output) { SendOutput(output); });
    SetLogin(LoggedIn());
    outputText->text = login ? "Logged In" : "Enter password";
}

void DevWindow::OnSendButtonClicked() {
    // Takes the line and empties the field in one step, for commands and passwords alike.
    const std::string line = std::exchange(commandField->text, {});
    if (login) {
        // Commands ignore case. A password must keep its own, because the hash depends on it.
        ExecuteCommand(TextUtils::Split(Unicode::ToLower(line), ' '));
    } else {
        // Only the part before the first space is tried: "abc def" tests "abc".
        TryPassword(TextUtils::Split(line, ' ').front());
    }
}

void DevWindow::OnClearButtonClicked() { outputText->text.clear(); }

void DevWindow::TryPassword(std::string_view attempt) {
    SetLogin(CalculateMD5Hash(attempt) == password);
    OnClearButtonClicked();
    SendOutput(login ? "Welcome" : "Wrong Password");
    // A wrong attempt ends here, so only a success is written to the saved data.
    if (!login) return;

    SetLoggedIn(true);
    DataManager::Save();
}

void DevWindow::SetLogin(bool value) {
    login = value;
    commandField->masked = !login;
}

void DevWindow::ExecuteCommand(const Tokens& tokens) {
    for (const Command& command : commands) {
        // Needs at least one word in `tokens`. The name must match in full, and a first word that
        // fits no command leads to the help.
        if (command.name == tokens.front()) return command.execute(tokens);
    }
    Help();
}

void DevWindow::Help() {
    SendOutput("--Help--");
    for (const Command& command : commands) SendOutput(command.usage);
}

void DevWindow::SendOutput(std::string_view output) {
    std::string& shown = outputText->text;
    // Each output ends with a line break, but the greeting from OnAwake does not, so the first
    // output would otherwise run on from it.
    if (!shown.empty() && !shown.ends_with('\n')) shown += '\n';  // after the greeting
    shown.append(output).push_back('\n');
}

}  // namespace BroltGame::DeveloperWindow
