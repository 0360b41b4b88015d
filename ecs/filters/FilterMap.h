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

    /// In order of registration. A type that no filter names gets the one empty list, which must stay empty.
    const Filters& GetFiltersIncluded(int componentIdx) const { return OrEmpty(filterIncludeMap.Get(componentIdx)); }
    const Filters& GetFiltersExcluded(int componentIdx) const { return OrEmpty(filterExcludedMap.Get(componentIdx)); }

    /// The filter of exactly that class, or null.
    FilterBase* GetFilterByType(std::type_index type) const;

private:
    static constexpr int InitialTypes = 128;

    /// A list that exists holds a filter, so an empty one is a slot that no filter has named yet.
    const Filters& OrEmpty(const Filters& filters) const { return filters.empty() ? emptyList : filters; }

    UniqueIdDic<Filters> filterIncludeMap{{}, InitialTypes};
    UniqueIdDic<Filters> filterExcludedMap{{}, InitialTypes};
    Filters emptyList;
    std::unordered_map<std::type_index, FilterBase*> filterMap;
};

}  // namespace Brolt::Ecs
