/*
 * Drives the saved store through its whole life and compares the bytes on disk and the logged
 * errors. The store is static and shared by all tests, so each starts it afresh in a folder of its
 * own. Values change in memory, Save hands them to a writer, Flush waits for that writer, and
 * Unload drops the memory so that the next access reads the file. The later tests damage the file,
 * block or kill the writing, and expect the last good data either to survive or to be put aside.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/math/Random.h"
#include "framework/Namespaces.h"
#include "framework/save/DataManager.h"
#include "framework/save/RecordStream.h"
#include "framework/save/SaveFile.h"
#include "tests/support/LoggedLines.h"

namespace BroltLib::DataManagement {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Testing::TakeErrors;

// The suffix s takes the length from the literal; built from a plain pointer, the string would end
// at its first zero byte and be empty.
const std::string Header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
const std::string EmptyText =
    R"({"intValues":[],"intKeys":[],"boolValues":[],"boolKeys":[],"longValues":[],"longKeys":[],"stringValues":[],)"
    R"("stringKeys":[],"floatValues":[],"floatKeys":[],"intListValues":[],"intListKeys":[],"stringListValues":[],)"
    R"("stringListKeys":[],"floatListValues":[],"floatListKeys":[]})";

class DataManagerTest : public testing::Test {
protected:
    // The folder is a member and thus exists already. Unloading drops what an earlier test left in
    // memory, so the next access reads from here.
    DataManagerTest() {
        Files::SetDataFolder(folder.Path());
        DataManager::Unload();
    }
    // Runs before the folder member is destroyed, so the store is let go while its folder still
    // exists.
    ~DataManagerTest() override { DataManager::Unload(); }

    /// Once the writer is done.
    static std::string SavedBytes() {
        DataManager::Flush();
        return Files::Read(DataManager::FilePath()).value();
    }

    // The order matters: a store still in memory would hide the new bytes.
    static void StartWith(const std::string& bytes) {
        Files::Replace(DataManager::FilePath(), bytes);
        DataManager::Unload();
        DataManager::Load();
    }

    // Takes the values most easily lost: limits, infinity, an empty string, quotes, a line break
    // and text beyond ASCII. "ant" is both an int and a long, since each kind has keys of its own,
    // and "zebra" comes first so that sorting would show.
    static void StoreOneOfEach() {
        DataManager::SetInt("zebra", std::numeric_limits<int>::min());
        DataManager::SetInt("ant", 2);
        DataManager::SetLong("ant", std::numeric_limits<std::int64_t>::max());
        DataManager::SetBool("on", true);
        DataManager::SetString("name", "国旗 \"é\"\n");
        DataManager::SetFloat("tenth", 0.1f);
        DataManager::GetIntList("counts") = {3, -1};
        DataManager::GetStringList("ids") = {"a", ""};
        DataManager::GetFloatList("ends") = {std::numeric_limits<float>::max(),
                                             -std::numeric_limits<float>::infinity()};
    }

    TemporaryFolder folder;
};

TEST_F(DataManagerTest, ResetAndSaveLeaveTheEmptyStoresBytes) {
    StoreOneOfEach();
    DataManager::Save();
    DataManager::Reset();
    EXPECT_FALSE(Files::Exists(DataManager::FilePath()));

    DataManager::Save();
    // The two bytes before the text are its length, seven bits each with the lowest first: 0x11 +
    // 2 * 128 = 273. With 22 bytes of header and 1 at the end, that makes 298.
    EXPECT_EQ(SavedBytes(), Header + "\x91\x02" + EmptyText + "\x0B");
    EXPECT_THAT(SavedBytes(), SizeIs(298));
}

TEST_F(DataManagerTest, WritesParallelListsOfKeysAndValues) {
    // Asking for a missing key also stores the default, which is why the 3 turns up in the file.
    EXPECT_EQ(DataManager::GetInt("last_unlocked_level", 3), 3);
    DataManager::GetStringList("unlocked_characters").push_back("character_default");
    DataManager::Save();

    const std::string text =
        R"({"intValues":[3],"intKeys":["last_unlocked_level"],"boolValues":[],"boolKeys":[],"longValues":[],)"
        R"("longKeys":[],"stringValues":[],"stringKeys":[],"floatValues":[],"floatKeys":[],"intListValues":[],)"
        R"("intListKeys":[],"stringListValues":[{"list":["character_default"]}],)"
        R"("stringListKeys":["unlocked_characters"],"floatListValues":[],"floatListKeys":[]})";
    EXPECT_EQ(DataManager::Dump(), text);
    EXPECT_EQ(SavedBytes(), Header + "\xDA\x02" + text + "\x0B");
}

TEST_F(DataManagerTest, WhatWasSavedComesBackInOrderAndTheRestIsLost) {
    StoreOneOfEach();
    const std::string saved = DataManager::Dump();
    DataManager::Save();
    DataManager::SetInt("ant", 99);
    // Never saved, so the 99 goes; the save before it must still arrive.
    DataManager::Unload();

    EXPECT_EQ(DataManager::Dump(), saved);
    EXPECT_THAT(saved, HasSubstr(R"("intKeys":["zebra","ant"])"));
    EXPECT_THAT(SavedBytes(), HasSubstr("国旗"));
    EXPECT_EQ(DataManager::GetFloat("tenth", 0), 0.1f);
    EXPECT_EQ(DataManager::GetLong("ant", 0), std::numeric_limits<std::int64_t>::max());
}

// Callers hold on to these references, so the lists must not move in memory as the store grows.
TEST_F(DataManagerTest, AListStaysValidWhileOtherKeysAreAdded) {
    std::vector<int>& list = DataManager::GetIntList("first");
    for (int i = 0; i < 1000; ++i) DataManager::GetIntList(std::to_string(i));
    EXPECT_EQ(&list, &DataManager::GetIntList("first"));
}

TEST_F(DataManagerTest, MissingMembersAndSurplusKeysAreNoDamage) {
    // "b" has a key but no value and counts as missing. The reverse, a value without a key, is
    // damage in the next test.
    StartWith(RecordStream::Write(R"({"intValues":[7],"intKeys":["a","b"],"intListValues":[{}],"intListKeys":["c"]})"));
    EXPECT_EQ(DataManager::GetInt("a", 0), 7);
    EXPECT_EQ(DataManager::GetInt("b", -1), -1);
}

// Loading moves a damaged file aside under the next free number, logs one error and starts empty,
// so the save that follows gives the bytes of an empty store.
TEST_F(DataManagerTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    const std::string good = RecordStream::Write(EmptyText);
    std::vector<std::string> damaged{
        "",
        good.substr(0, 100),
        good.substr(0, good.size() - 1),
        good + "x",
        "x" + good.substr(1),
        Header + "\xFF\xFF\xFF\xFF\x07{}\x0B",
        Header + "\xFF\xFF\xFF\xFF\xFF\xFF{}\x0B",
    };
    // These are wrapped properly, so the fault lies in the text alone. The nesting would exhaust
    // the stack of a parser that recurses without a limit, and 2147483648 is one more than an int
    // holds.
    const std::vector<std::string> texts{
        "{",
        "[]",
        R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        R"({"intValues":3})",
        R"({"intValues":["3"],"intKeys":["a"]})",
        R"({"intValues":[1.5],"intKeys":["a"]})",
        R"({"intValues":[2147483648],"intKeys":["a"]})",
        R"({"boolValues":[1],"boolKeys":["a"]})",
        R"({"floatValues":[1e300],"floatKeys":["a"]})",
        R"({"floatValues":[-3.4028236E+38],"floatKeys":["a"]})",  // nearer infinity than the lowest float
        R"({"intListValues":[[1]],"intListKeys":["a"]})",
        R"({"intValues":[1],"intKeys":[1]})",
        R"({"intValues":[1,2],"intKeys":["a"]})",
        R"({"intValues":[1,2],"intKeys":["a","a"]})",
    };
    for (const std::string& text : texts) damaged.push_back(RecordStream::Write(text));

    const auto keptPath = [](std::size_t i) {
        return DataManager::FilePath() + ".unreadable-" + std::to_string(i + 1);
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        StartWith(damaged[i]);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(keptPath(i))));
        DataManager::Save();
        EXPECT_EQ(SavedBytes(), good) << i;
    }
    // Looked at again after the last round, since a later file could have replaced an earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(Files::Read(keptPath(i)), damaged[i]);
}

// As doubles these texts lie just above the largest float, so a plain range check would refuse
// them. Rounded to float they give exactly that limit.
TEST_F(DataManagerTest, TheLargestFloatReadsBackFromTheShortTextsOfOtherWriters) {
    using Limits = std::numeric_limits<float>;
    const std::string text = R"({"floatValues":[3.4028235E+38,-3.4028235E+38],"floatKeys":["a","b"],)"
                             R"("floatListValues":[{"list":[3.40282347E+38,-3.40282347E+38]}],"floatListKeys":["c"]})";
    const auto expectRead = [] {
        EXPECT_EQ(DataManager::GetFloat("a", 0), Limits::max());
        EXPECT_EQ(DataManager::GetFloat("b", 0), Limits::lowest());
        EXPECT_THAT(DataManager::GetFloatList("c"), ElementsAre(Limits::max(), Limits::lowest()));
    };
    StartWith(RecordStream::Write(text));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(Files::Exists(DataManager::FilePath() + ".unreadable-1"));
    expectRead();

    DataManager::Save();
    DataManager::Unload();
    expectRead();
}

TEST_F(DataManagerTest, AFileThatCannotBeOpenedIsNotWrittenOver) {
    // Opening a link that leads to itself fails although something is there, so the store cannot
    // take the file for missing and start anew.
    std::filesystem::create_symlink(DataManager::FILE_NAME, DataManager::FilePath());  // leads to itself
    DataManager::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot open"), HasSubstr("Not saved")));
    EXPECT_TRUE(std::filesystem::is_symlink(DataManager::FilePath()));
}

TEST_F(DataManagerTest, AFileThatCannotBeMovedAsideIsNotWrittenOver) {
    // 250 characters leave room for ".new" within the usual limit of 255, but not for the 13 of
    // ".unreadable-1".
    const std::string path = Files::DataPath(std::string(250, 'n'));  // no room for a longer name
    Files::Replace(path, "damaged");
    SaveFile file(path);
    file.Write(file.Read());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be moved aside"), HasSubstr("Not saved")));
    EXPECT_EQ(Files::Read(path), "damaged");
}

TEST_F(DataManagerTest, AFullDiskLeavesTheOldFileWhole) {
    DataManager::Save();
    const std::string before = SavedBytes();
    DataManager::SetString("long", std::string(1 << 20, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half a MiB, less than the text of 1 MiB. The hard limit stays as it is, because an ordinary
    // process could not raise it again.
    const rlimit tight{1 << 19, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    DataManager::Save();
    // The limit holds for the whole process, so the writer must be done before it is lifted.
    DataManager::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(SavedBytes(), before);
}

/// Has a copy of this process do `first`, and then `work` again and again until it is killed, `delay` later.
void RepeatUntilKilled(const std::function<void()>& first, const std::function<void()>& work,
                       std::chrono::nanoseconds delay) {
    const pid_t worker = fork();
    ASSERT_GE(worker, 0);
    if (worker == 0) {
        // Comes before the timer is set, so at least this much is complete whenever the kill
        // arrives.
        first();
        // SIGKILL cannot be caught or put off, so it may strike in the middle of a write.
        sigevent death{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
        const itimerspec when{.it_value = {.tv_nsec = delay.count()}};
        timer_t timer{};
        // Leaves without running destructors or exit handlers, which would clean up what the
        // parent still uses.
        if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
            _exit(1);
        while (true) work();
    }
    int status = 0;
    waitpid(worker, &status, 0);
    // A worker that left by _exit was not ended by a signal and fails here.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

// The number and the text are set together, so a file mixed from two saves would show as a
// mismatch. A damaged one would be put aside and count from 0 again.
TEST_F(DataManagerTest, KilledWhileSavingItLeavesTheOldFileOrTheNewOne) {
    const auto saves = [] { return DataManager::GetInt("saves", 0); };
    const auto saveAgain = [&] {
        DataManager::SetInt("saves", saves() + 1);
        DataManager::SetString("text", std::to_string(saves()));
        DataManager::Save();
    };

    Random random(1);
    for (int round = 0; round < 100; ++round) {
        const int before = saves();
        DataManager::Unload();  // a copy of the process has none of its threads, so it makes a store of its own
        const auto saveOnce = [&] {
            saveAgain();
            DataManager::Flush();
        };
        RepeatUntilKilled(saveOnce, saveAgain, std::chrono::microseconds(random.Range(1, 5000)));
        DataManager::Unload();
        // The worker's first save was flushed, so the number has grown by at least one.
        ASSERT_GT(saves(), before);
        ASSERT_EQ(DataManager::GetString("text", ""), std::to_string(saves()));
    }
}

TEST_F(DataManagerTest, ADiskThatTakesNoNewFileLeavesTheOldOneAndALaterSaveCatchesUp) {
    DataManager::Save();
    const std::string before = SavedBytes();
    DataManager::SetInt("later", 1);

    // In the way of the temporary file. Unlike a folder's permissions, this stops root too.
    const std::string obstacle = DataManager::FilePath() + ".new";
    std::filesystem::create_directory(obstacle);
    DataManager::Save();
    DataManager::Flush();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(SavedBytes(), before);

    std::filesystem::remove(obstacle);
    // Nothing has changed since the failed attempt, so the store must not have taken that one for
    // done.
    DataManager::Save();
    EXPECT_THAT(SavedBytes(), HasSubstr("later"));
}

TEST_F(DataManagerTest, AMutatedFileIsEitherReadOrKeptAside) {
    StoreOneOfEach();
    DataManager::Save();
    const std::string good = SavedBytes();

    Random random(1);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        for (int changes = random.Range(1, 4); changes > 0; --changes) {
            const int place = random.Range(0, static_cast<int>(bytes.size()));
            bytes[place] = static_cast<char>(random.Range(0, 256));
        }
        StartWith(bytes);
        // A change may be harmless, as within a stored string; then the file stays and nothing is
        // logged. Otherwise there is an error and the file has gone aside. One without the other
        // fails.
        EXPECT_EQ(TakeErrors().empty(), Files::Exists(DataManager::FilePath())) << round;
    }
}

}  // namespace
}  // namespace BroltLib::DataManagement
