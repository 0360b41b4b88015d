#pragma once

#include <string>
#include <string_view>

#include "framework/save/Data.h"

namespace BroltLib::DataManagement {

/// The store's file on disk. Whatever goes wrong is logged as an error and never costs the player a file.
class SaveFile {
public:
    explicit SaveFile(std::string path) : path(std::move(path)) {}

    /// What the file holds; nothing when it is missing or unreadable. A damaged file is moved aside.
    Data Read();

    /// Replaces the file in one step, unless it is one that Read could neither understand nor move aside.
    void Write(const Data& data) const;

    void Delete() const;

private:
    void MoveAside(std::string_view damage);

    std::string path;
    bool keepUntouched = false;
};

}  // namespace BroltLib::DataManagement
