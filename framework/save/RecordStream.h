#pragma once

#include <string>
#include <string_view>

/// The save file's envelope: one string object in the [MS-NRBF] record format.
namespace BroltLib::DataManagement::RecordStream {

std::string Write(std::string_view text);

/// The text inside `bytes`. Throws SaveFormatError unless they have exactly the form that Write gives.
std::string_view Read(std::string_view bytes);

}  // namespace BroltLib::DataManagement::RecordStream
