#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/save/Data.h"

namespace BroltLib::DataManagement {

/// The store's file on disk. Whatever goes wrong is logged as an error and never costs the player a file.
///
/// The disk is written on a thread of its own: making a file safe can take a tenth of a second on a phone's flash or
/// a busy disk, which no frame can wait for. Each write still reaches the disk, in turn.
class SaveFile {
public:
    explicit SaveFile(std::string path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    /// Waits for the last write.
    ~SaveFile();

    /// What the file holds; nothing when it is missing or unreadable. A damaged file is moved aside.
    Data Read();

    /// Replaces the file in one step, soon, unless it is one that Read could neither understand nor move aside. What
    /// an earlier write could not do is logged now.
    void Write(const Data& data);
    /// Waits until everything written is on disk, and logs what could not be.
    void Finish();

    void Delete();

private:
    void MoveAside(std::string_view damage);
    void WriteInTurn();
    void LogFailures();

    std::string path;
    bool keepUntouched = false;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> waiting;  ///< the files for the writer, oldest first
    bool busy = false;
    bool closing = false;
    std::vector<std::string> failures;
    std::thread writer;
};

}  // namespace BroltLib::DataManagement
