/*
 * Plays the publisher's part with local placeholders. Adverts go through PlayAdvert, which refuses
 * to cover a card already up and otherwise lets the card's way of closing be the answer. The
 * information screens call PlaceholderCard::Show directly and without a duration, so they wait for
 * the close button. The banner is made once and then switched on and off.
 */
#include "services/standins/StandInPublisher.h"

#include <fmt/core.h>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "services/standins/CallNextFrame.h"
#include "services/standins/PlaceholderCard.h"

namespace Services {

using namespace Engine;

namespace {

constexpr float RewardedVideoSeconds = 3;
constexpr float InterstitialSeconds = 1;

void PlayAdvert(PlaceholderCard::Notice advert) {
    // The advert counts as not watched. The answer still comes, but in the next frame and not
    // inside the call that asked.
    if (PlaceholderCard::IsShowing()) return CallNextFrame([answer = std::move(advert.onClosed)] { answer(false); });
    PlaceholderCard::Show(std::move(advert));
}

}  // namespace

void StandInPublisher::ShowBanner() {
    if (!banner) {
        banner = Scene::Instantiate(*Resources::LoadTemplate("PlaceholderBanner"));
        Scene::KeepAcrossLoads(*banner);
    }
    banner->SetActive(true);
}

void StandInPublisher::HideBanner() {
    if (banner) banner->SetActive(false);
}

// False while any card is up, as PlayAdvert would then refuse the video.
bool StandInPublisher::IsRewardedVideoAvailable() const { return !PlaceholderCard::IsShowing(); }

void StandInPublisher::PlayRewardedVideo(const std::string& placement, Answer answer) {
    Log::Info("Rewarded video: " + placement);
    // The player may close it early: the answer is true after the full 3 seconds and false before.
    PlayAdvert(
        {"Rewarded video", "Watch it to the end for the reward.", RewardedVideoSeconds, true, std::move(answer)});
}

void StandInPublisher::PlayInterstitial(Answer answer) {
    // Not closable, so once shown it ends by running out, with the answer true.
    PlayAdvert({"Advert", "The game goes on in a moment.", InterstitialSeconds, false, std::move(answer)});
}

void StandInPublisher::OnGameStarted(const std::string& level) { Log::Info("Game started: level " + level); }

void StandInPublisher::OnGameFinished(bool success, float score, const std::string& level) {
    Log::Info(fmt::format("Game finished: level {}, {}, score {}", level, success ? "won" : "lost", score));
}

void StandInPublisher::ShowPrivacySettings() {
    PlaceholderCard::Show({"Privacy settings", "This build uses no network and collects no data."});
}

void StandInPublisher::ShowCohortDebugMenu() {
    PlaceholderCard::Show({"Cohorts", "Every player is in the default cohort."});
}

void StandInPublisher::ShowCrossPromotion() {
    PlaceholderCard::Show({"More games", "The publisher's other games would be shown here."});
}

}  // namespace Services
