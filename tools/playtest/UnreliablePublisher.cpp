#include "tools/playtest/UnreliablePublisher.h"

#include "services/standins/CallNextFrame.h"

namespace Playtest {

void UnreliablePublisher::PlayRewardedVideo(const std::string& placement, Answer answer) {
    // Answering a frame later keeps the callback from running inside the caller's own request.
    if (Fails()) return Services::CallNextFrame([answer] { answer(false); });
    standIn.ShowRewardedVideo(placement, lifetime, std::move(answer));
}

void UnreliablePublisher::PlayInterstitial(Answer answer) {
    const auto close = [answer] { answer(false); };
    if (Fails()) return Services::CallNextFrame(close);
    standIn.ShowInterstitial(lifetime, close);
}

bool UnreliablePublisher::Fails() const {
    constexpr float FailureRate = 0.25f;
    return random.Value() < FailureRate;
}

}  // namespace Playtest
