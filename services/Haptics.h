#pragma once

namespace Services {

enum class HapticImpact { Light, Medium, Heavy };

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool IsSupported() const = 0;
    virtual void Play(HapticImpact impact) = 0;
};

}  // namespace Services
