#include "services/Services.h"

#include "services/standins/StandInHaptics.h"
#include "services/standins/StandInMediation.h"
#include "services/standins/StandInPublisher.h"

namespace Services {
namespace {

std::shared_ptr<Publisher> installedPublisher;
std::shared_ptr<Mediation> installedMediation;
std::shared_ptr<Haptics> installedHaptics;

template <class StandIn, class Service>
Service& OrStandIn(std::shared_ptr<Service>& installed) {
    if (!installed) installed = std::make_shared<StandIn>();
    return *installed;
}

}  // namespace

Publisher& GetPublisher() { return OrStandIn<StandInPublisher>(installedPublisher); }
Mediation& GetMediation() { return OrStandIn<StandInMediation>(installedMediation); }
Haptics& GetHaptics() { return OrStandIn<StandInHaptics>(installedHaptics); }

// A reference from GetPublisher holds only until the next install, unless something else shares
// the old publisher.
void InstallPublisher(std::shared_ptr<Publisher> publisher) { installedPublisher = std::move(publisher); }
void InstallMediation(std::shared_ptr<Mediation> mediation) { installedMediation = std::move(mediation); }
void InstallHaptics(std::shared_ptr<Haptics> haptics) { installedHaptics = std::move(haptics); }

}  // namespace Services
