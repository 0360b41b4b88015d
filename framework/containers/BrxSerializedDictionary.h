#pragma once

#include <map>
#include <vector>

#include "engine/core/FieldVisitor.h"

/// A map that can be authored and copied, as the two parallel lists "keyData" and "valueData".
template <class TKey, class TValue>
class BrxSerializedDictionary : public std::map<TKey, TValue> {
public:
    /// A repeated key keeps its later value; the surplus of the longer list is ignored.
    void Fields(Engine::FieldVisitor& field) {
        std::vector<TKey> keyData;
        std::vector<TValue> valueData;
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }

        field("keyData", keyData);
        field("valueData", valueData);

        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            this->insert_or_assign(keyData[i], valueData[i]);
    }
};
