#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Services {

/// What a game's publisher supplies: adverts, analytics and a few screens of its own.
///
/// Every advert request is answered exactly once and in a later frame, also when nothing can be shown, unless its
/// `owner` is gone by then.
class Publisher {
public:
    virtual ~Publisher() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    void ShowRewardedVideo(const std::string& placement, Engine::Ref<Engine::Object> owner,
                           std::function<void(bool watched)> onClosed);
    void ShowInterstitial(Engine::Ref<Engine::Object> owner, std::function<void()> onClosed);

    virtual void OnGameStarted(const std::string& level) = 0;
    virtual void OnGameFinished(bool success, float score, const std::string& level) = 0;

    virtual void ShowPrivacySettings() = 0;
    virtual void ShowCohortDebugMenu() = 0;
    virtual void ShowCrossPromotion() = 0;

protected:
    /// Already tied to the life of whoever asked, so it is safe to call at any time.
    using Answer = std::function<void(bool watched)>;

    virtual void PlayRewardedVideo(const std::string& placement, Answer answer) = 0;
    virtual void PlayInterstitial(Answer answer) = 0;
};

}  // namespace Services
