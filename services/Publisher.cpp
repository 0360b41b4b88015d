/*
 * Wraps each callback so that an answer reaches it only if the owner still exists when the answer
 * comes, not merely when the advert was requested.
 */
#include "services/Publisher.h"

namespace Services {

void Publisher::ShowRewardedVideo(const std::string& placement, Engine::Ref<Engine::Object> owner,
                                  std::function<void(bool watched)> onClosed) {
    PlayRewardedVideo(placement, [owner, onClosed = std::move(onClosed)](bool watched) {
        if (owner) onClosed(watched);
    });
}

void Publisher::ShowInterstitial(Engine::Ref<Engine::Object> owner, std::function<void()> onClosed) {
    // An interstitial's caller is not told whether it was watched.
    PlayInterstitial([owner, onClosed = std::move(onClosed)](bool) {
        if (owner) onClosed();
    });
}

}  // namespace Services
