#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Services {

/// Stands where a service would show a screen of its own. It swallows all touches and outlasts scene loads.
class PlaceholderCard final : public Engine::Behaviour {
public:
    struct Notice {
        std::string title;
        std::string detail;
        /// Seconds until it closes by itself; 0 for never.
        float duration = 0;
        bool closable = true;
        std::function<void(bool ranOut)> onClosed{};
    };

    static void Show(Notice notice);
    static bool IsShowing();

    void Fields(Engine::FieldVisitor& field) override;
    void Update() override;

private:
    void Open(Notice shown);
    void ShowTimeLeft();
    void Close(bool ranOut);

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> detailText;
    Engine::Ref<Engine::Image> countdownRing;
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::Button> closeButton;

    Notice notice;
    float elapsed = 0;
};

}  // namespace Services
