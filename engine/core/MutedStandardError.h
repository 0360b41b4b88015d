#pragma once

namespace Engine {

/// Discards standard error while it exists. Drivers that find no device say so at length; our one line is enough.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int original;
};

}  // namespace Engine
