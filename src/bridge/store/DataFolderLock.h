#pragma once
// Holds the data folder for one game at a time: a second game on the same folder would interleave its writes
// with the first one's. The lock is the operating system's (flock), so it ends with the process however it ends.

#include <filesystem>
#include <stdexcept>

namespace bridge {

// Thrown when another game holds the folder; what() is the text shown to the player.
class DataFolderBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    // Takes the folder or throws DataFolderBusy (or std::system_error when the lock file cannot be made).
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace bridge
