/*
 * Installs itself as all three services, records requests and settles adverts as the script says.
 * Both kinds of advert end in PlayAdvert. It either holds the answer until CloseHeldAdverts or
 * sends it through CallNextFrame.
 */
#include "services/standins/ScriptedServices.h"

#include <utility>

#include "services/Services.h"
#include "services/standins/CallNextFrame.h"

namespace Services {

ScriptedServices::ScriptedServices() {
    // The deleter does nothing because the object belongs to whoever made it.
    const std::shared_ptr<ScriptedServices> borrowed(this, [](ScriptedServices*) {});
    InstallPublisher(borrowed);
    InstallMediation(borrowed);
    InstallHaptics(borrowed);
}

ScriptedServices::~ScriptedServices() {
    InstallPublisher(nullptr);
    InstallMediation(nullptr);
    InstallHaptics(nullptr);
}

void ScriptedServices::CloseHeldAdverts() {
    // The list is emptied before the first answer runs, so an advert held by an answer waits for
    // the next call.
    for (const Answer& answer : std::exchange(held, {})) answer(video == Video::Watched);
}

void ScriptedServices::OnGameFinished(bool success, float score, const std::string& level) {
    gamesFinished.push_back({success, score, level});
}

void ScriptedServices::PlayRewardedVideo(const std::string& placement, Answer answer) {
    placements.push_back(placement);
    PlayAdvert(std::move(answer));
}

void ScriptedServices::PlayInterstitial(Answer answer) {
    ++interstitials;
    PlayAdvert(std::move(answer));
}

void ScriptedServices::PlayAdvert(Answer answer) {
    if (holdAdverts) return held.push_back(std::move(answer));
    // The outcome is fixed at the request here, whereas a held advert takes it from `video` at
    // closing.
    CallNextFrame([answer = std::move(answer), watched = video == Video::Watched] { answer(watched); });
}

}  // namespace Services
