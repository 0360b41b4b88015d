/*
 * Points standard error at `/dev/null` and keeps a duplicate of the old descriptor to restore it;
 * if duplicating fails, nothing is changed.
 */
#include "engine/core/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

MutedStandardError::MutedStandardError() : original(dup(STDERR_FILENO)) {
    if (original < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace Engine
