#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::UI {

/// Shows a rewarded video if one is available, and says whether it did. `reward` runs once the video has been watched
/// to its end, unless its owner is gone by then.
bool OfferRewardedVideo(const std::string& placement, Ref<Object> owner, std::function<void()> reward);

}  // namespace BroltGame::UI
