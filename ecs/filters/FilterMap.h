#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ecs/storage/UniqueIdDic.h"

namespace Brolt::Ecs {

class FilterBase;

/// A world's index of its filters, so that a change of one component type visits only the filters that name it.
class FilterMap {
public:
    using Filters = std::vector<FilterBase*>;

    /// Throws std::invalid_argument if a filter of the same class is already registered.
    void AddFilter(FilterBase& filter);

    /// In order of registration.
    const Filters& GetFiltersIncluded(int componentIdx) const { return filterIncludeMap.Get(componentIdx); }
    const Filters& GetFiltersExcluded(int componentIdx) const { return filterExcludedMap.Get(componentIdx); }

    /// The filter of exactly that class, or null.
    FilterBase* GetFilterByType(std::type_index type) const;

private:
    static constexpr int InitialTypes = 128;

    UniqueIdDic<Filters> filterIncludeMap{{}, InitialTypes};
    UniqueIdDic<Filters> filterExcludedMap{{}, InitialTypes};
    std::unordered_map<std::type_index, FilterBase*> filterMap;
};

}  // namespace Brolt::Ecs
