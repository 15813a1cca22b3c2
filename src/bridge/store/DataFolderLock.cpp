/*
 * Takes an exclusive lock on game.lock at construction and holds it through the open descriptor
 * until destruction; the file itself stays in the folder.
 */
#include "bridge/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace bridge {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "game.lock";
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and the lock
    // with it.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    // LOCK_NB fails at once instead of waiting. The destructor does not run after a throw here, so
    // the descriptor is closed by hand.
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(_fd);
        _fd = -1;
        throw DataFolderBusy("Another Talsun game is already running with the data folder " + folder.string() +
                             ". Close it first, or start this one with another --data-dir.");
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);  // closing releases the lock
}

}  // namespace bridge
