/*
 * Checks that a file is replaced in one piece or stays as it was, and that preferences are read
 * leniently and outlive a restart. The tests work in the fixture's data folder and write the
 * preferences file themselves, bad lines included. Restart brings the engine up anew, so what can
 * still be read afterwards has come from disk.
 */
#include "engine/core/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Preferences.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoggedLines.h"

namespace Engine {
namespace {

using FilesTest = Testing::EngineTest;

TEST_F(FilesTest, AFileIsReplacedWholeOrNotAtAll) {
    const std::string path = Files::DataPath("save");
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(Files::Read(path), std::nullopt);
    Files::Replace(path, "something longer");
    Files::Replace(path, bytes);
    EXPECT_EQ(Files::Read(path), bytes);

    // Writes to /dev/full fail for lack of space. The link stands where the new bytes go first, so
    // the failure comes before the old file is touched.
    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_THROW(Files::Replace(path, "no room for this"), std::system_error);
    EXPECT_EQ(Files::Read(path), bytes);

    // The folder ends up empty only if the .new link of the failed attempt is gone as well.
    Files::Delete(path);
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

TEST_F(FilesTest, PreferencesSkipBadLinesAndSurviveARestart) {
    Files::Replace(Files::DataPath("preferences.txt"), " Mode = 2\r\n\nnonsense\nBig=99999999999\nLow=-1");
    Testing::TakeWarnings();
    Preferences::Load();
    EXPECT_THAT(Testing::TakeWarnings(), testing::ElementsAre(testing::StartsWith("preferences.txt:3"),
                                                              testing::StartsWith("preferences.txt:4")));
    EXPECT_EQ(Preferences::GetInt("Big", 7), 7);

    // Nothing is saved by hand before the restart, so the new value has to reach the file without
    // a further call.
    Preferences::SetInt("New", 5);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Mode"), 2);
    EXPECT_EQ(Preferences::GetInt("Low"), -1);
    EXPECT_EQ(Preferences::GetInt("New"), 5);
}

TEST_F(FilesTest, UnreadablePreferencesDoNotKeepTheGameFromStarting) {
    std::filesystem::create_directory(Files::DataPath("preferences.txt"));
    Restart();
    EXPECT_THAT(Testing::TakeWarnings(), testing::ElementsAre(testing::HasSubstr("preferences.txt")));
}

}  // namespace
}  // namespace Engine
