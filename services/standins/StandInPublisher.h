#pragma once

#include "services/Publisher.h"

namespace Engine {
class SceneObject;
}

namespace Services {

/// A publisher without a network: placeholder cards for its screens, log lines for its analytics.
class StandInPublisher final : public Publisher {
public:
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedVideoAvailable() const override;
    void OnGameStarted(const std::string& level) override;
    void OnGameFinished(bool success, float score, const std::string& level) override;
    void ShowPrivacySettings() override;
    void ShowCohortDebugMenu() override;
    void ShowCrossPromotion() override;

private:
    void PlayRewardedVideo(const std::string& placement, Answer answer) override;
    void PlayInterstitial(Answer answer) override;

    Engine::Ref<Engine::SceneObject> banner;
};

}  // namespace Services
