#pragma once

#include <memory>

#include "services/Haptics.h"
#include "services/Mediation.h"
#include "services/Publisher.h"

/// The installed services. Until another is installed, each is its local stand-in.
namespace Services {

Publisher& GetPublisher();
Mediation& GetMediation();
Haptics& GetHaptics();

/// A null pointer brings the stand-in back.
void InstallPublisher(std::shared_ptr<Publisher> publisher);
void InstallMediation(std::shared_ptr<Mediation> mediation);
void InstallHaptics(std::shared_ptr<Haptics> haptics);

}  // namespace Services
