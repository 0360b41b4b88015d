/*
 * Starts a video only when the publisher has one, and passes the reward on only if it was watched.
 * The result tells of the start, not of the reward.
 */
#include "game/screens/widgets/RewardedVideo.h"

#include "services/Publisher.h"
#include "services/Services.h"

namespace BroltGame::UI {

bool OfferRewardedVideo(const std::string& placement, Ref<Object> owner, std::function<void()> reward) {
    Services::Publisher& publisher = Services::GetPublisher();
    if (!publisher.IsRewardedVideoAvailable()) return false;

    publisher.ShowRewardedVideo(placement, owner, [reward = std::move(reward)](bool watched) {
        if (watched) reward();
    });
    return true;
}

}  // namespace BroltGame::UI
