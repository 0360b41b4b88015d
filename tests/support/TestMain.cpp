#include <gmock/gmock.h>

#include "tests/support/LoggedLines.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Testing::WatchTheLog();
    return RUN_ALL_TESTS();
}
