#pragma once

#include <stdexcept>

namespace BroltLib::DataManagement {

/// The bytes or the text at hand are not those of a save file.
class SaveFormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace BroltLib::DataManagement
