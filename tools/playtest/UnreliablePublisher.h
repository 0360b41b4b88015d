#pragma once

#include "engine/math/Random.h"
#include "services/standins/StandInPublisher.h"

namespace Playtest {

/// The stand-in on a bad network: at random it has no video, or an advert fails without being shown.
class UnreliablePublisher final : public Services::Publisher {
public:
    explicit UnreliablePublisher(int seed) : random(seed) {}

    void ShowBanner() override { standIn.ShowBanner(); }
    void HideBanner() override { standIn.HideBanner(); }
    // Each call draws afresh, so two in a row can differ, and a true answer does not promise that
    // the video will play.
    bool IsRewardedVideoAvailable() const override { return !Fails() && standIn.IsRewardedVideoAvailable(); }
    void OnGameStarted(const std::string& level) override { standIn.OnGameStarted(level); }
    void OnGameFinished(bool success, float score, const std::string& level) override {
        standIn.OnGameFinished(success, score, level);
    }
    void ShowPrivacySettings() override { standIn.ShowPrivacySettings(); }
    void ShowCohortDebugMenu() override { standIn.ShowCohortDebugMenu(); }
    void ShowCrossPromotion() override { standIn.ShowCrossPromotion(); }

private:
    void PlayRewardedVideo(const std::string& placement, Answer answer) override;
    void PlayInterstitial(Answer answer) override;
    bool Fails() const;

    Services::StandInPublisher standIn;
    Engine::Lifetime lifetime;
    // Mutable because a const availability check also advances the sequence.
    mutable Engine::Random random;
};

}  // namespace Playtest
