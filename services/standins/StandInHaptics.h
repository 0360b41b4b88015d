#pragma once

#include "services/Haptics.h"

namespace Services {

/// A device without a vibration motor.
class StandInHaptics final : public Haptics {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticImpact) override {}
};

}  // namespace Services
