#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Brolt::Ecs {
class System;
class SystemManager;
}  // namespace Brolt::Ecs

namespace BroltLib::Tune {

class TuneMono;

/// A second base for a system that has values to tune.
class TuneAttribute {
public:
    /// Names them: `tune.Add("speed", speed)`.
    virtual void TunedFields(TuneMono& tune) = 0;

protected:
    ~TuneAttribute() = default;
};

/// Collects the tunable values of a manager's systems, for an inspector. It must not outlive the manager.
class TuneMono final : public Behaviour {
public:
    /// A value that a system offers, by name.
    template <class T>
    struct FieldInfo {
        std::string name;
        T* value = nullptr;
    };

    template <class T>
    struct TunedValue {
        FieldInfo<T> fieldInfo;
        System* system = nullptr;
    };

    static TuneMono& Tune(SystemManager& systemManager);
    void Setup(SystemManager& sysManager);

    void Add(std::string name, float& value) { floatValues.push_back({{std::move(name), &value}, visited}); }
    void Add(std::string name, int& value) { intValues.push_back({{std::move(name), &value}, visited}); }
    void Add(std::string name, bool& value) { boolValues.push_back({{std::move(name), &value}, visited}); }

    SystemManager* systemManager = nullptr;
    std::vector<TunedValue<float>> floatValues;
    std::vector<TunedValue<int>> intValues;
    std::vector<TunedValue<bool>> boolValues;

private:
    System* visited = nullptr;
};

}  // namespace BroltLib::Tune
