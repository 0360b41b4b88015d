#pragma once

namespace Services {

/// The service that picks an advertising network for each advert.
class Mediation {
public:
    virtual ~Mediation() = default;

    virtual void ShowMediationDebugger() = 0;
};

}  // namespace Services
