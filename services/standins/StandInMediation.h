/*
 * Answers the request for the mediation debugger with a placeholder card that has no time limit.
 */
#pragma once

#include "services/Mediation.h"
#include "services/standins/PlaceholderCard.h"

namespace Services {

class StandInMediation final : public Mediation {
public:
    void ShowMediationDebugger() override {
        PlaceholderCard::Show({"Mediation debugger", "No advertising network is connected."});
    }
};

}  // namespace Services
