#pragma once

#include <string>
#include <string_view>

#include "framework/save/Data.h"

/// The store's JSON form: for each table an array of its values and a parallel array of its keys.
namespace BroltLib::DataManagement::SerializableData {

std::string ToJson(const Data& data);

/// Members that the text lacks count as empty. Throws SaveFormatError for anything else that is amiss.
Data FromJson(std::string_view text);

}  // namespace BroltLib::DataManagement::SerializableData
