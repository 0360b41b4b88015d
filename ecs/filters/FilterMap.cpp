/*
 * Registers each filter under its dynamic class and under every component type that its mask
 * names. The pointers are only stored here, never deleted.
 */
#include "ecs/filters/FilterMap.h"

#include <stdexcept>
#include <string>

#include "ecs/filters/FilterBase.h"

namespace Brolt::Ecs {

void FilterMap::AddFilter(FilterBase& filter) {
    // emplace leaves an existing entry alone, and the throw comes before either list is touched,
    // so a refused filter is not left half registered.
    if (!filterMap.emplace(typeid(filter), &filter).second) {
        throw std::invalid_argument(std::string("The world already has a filter ") + typeid(filter).name());
    }
    for (int poolIdx : filter.filterMask.IncludedCompPoolIdxList()) filterIncludeMap.Set(poolIdx).push_back(&filter);
    for (int poolIdx : filter.filterMask.ExcludedCompPoolIdxList()) filterExcludedMap.Set(poolIdx).push_back(&filter);
}

FilterBase* FilterMap::GetFilterByType(std::type_index type) const {
    const auto found = filterMap.find(type);
    return found == filterMap.end() ? nullptr : found->second;
}

}  // namespace Brolt::Ecs
