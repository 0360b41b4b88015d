#pragma once

#include <string>
#include <vector>

/// The log of the running test. An error that the test has not taken by its end fails it.
namespace Testing {

/// Each gives the lines of its level since it was last called.
std::vector<std::string> TakeInfos();
std::vector<std::string> TakeWarnings();
std::vector<std::string> TakeErrors();

/// Makes the test program keep and check each test's log.
void WatchTheLog();

}  // namespace Testing
