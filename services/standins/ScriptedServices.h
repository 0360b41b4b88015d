#pragma once

#include <string>
#include <vector>

#include "services/Haptics.h"
#include "services/Mediation.h"
#include "services/Publisher.h"

namespace Services {

/// All three services for tests and tools: it shows nothing, notes each call and answers as it is told. It is installed
/// for as long as it exists.
class ScriptedServices final : public Publisher, public Mediation, public Haptics {
public:
    enum class Video { Watched, ClosedEarly, Unavailable };

    struct GameResult {
        bool success = false;
        float score = 0;
        std::string level;

        bool operator==(const GameResult&) const = default;
    };

    ScriptedServices();
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;
    ~ScriptedServices() override;

    /// Ends the adverts that were held, with `video` as it is now.
    void CloseHeldAdverts();

    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool IsRewardedVideoAvailable() const override { return video != Video::Unavailable; }
    void OnGameStarted(const std::string& level) override { gamesStarted.push_back(level); }
    void OnGameFinished(bool success, float score, const std::string& level) override;
    void ShowPrivacySettings() override { screens.emplace_back("privacy"); }
    void ShowCohortDebugMenu() override { screens.emplace_back("cohorts"); }
    void ShowCrossPromotion() override { screens.emplace_back("cross-promotion"); }
    void ShowMediationDebugger() override { screens.emplace_back("mediation"); }
    bool IsSupported() const override { return hapticsSupported; }
    void Play(HapticImpact impact) override { pulses.push_back(impact); }

    // The script.
    Video video = Video::Watched;
    /// Keeps adverts open until `CloseHeldAdverts`; otherwise they close in the next frame.
    bool holdAdverts = false;
    bool hapticsSupported = true;

    // What was asked for.
    bool bannerShown = false;
    std::vector<std::string> placements;
    int interstitials = 0;
    std::vector<std::string> gamesStarted;
    std::vector<GameResult> gamesFinished;
    std::vector<std::string> screens;
    std::vector<HapticImpact> pulses;

private:
    void PlayRewardedVideo(const std::string& placement, Answer answer) override;
    void PlayInterstitial(Answer answer) override;
    void PlayAdvert(Answer answer);

    std::vector<Answer> held;
};

}  // namespace Services
