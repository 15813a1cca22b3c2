#include "pack/Progress.h"

namespace pack {

void Progress::begin(std::size_t jobs) {
    std::lock_guard lock(_mutex);
    _total += jobs;
}

void Progress::ran(const std::string& what) {
    std::lock_guard lock(_mutex);
    ++_done;
    show(what);
}

void Progress::skipped() {
    std::lock_guard lock(_mutex);
    ++_done;
}

void Progress::show(const std::string& what) {
    if (_terminal) {
        // \r and "erase to end of line" keep the progress on one line, cut short of the terminal's edge.
        std::string line = "[" + std::to_string(_done) + "/" + std::to_string(_total) + "] " + what;
        if (_columns > 1 && line.size() >= _columns) line.resize(_columns - 1);
        std::fprintf(_stream, "\r\033[K%s", line.c_str());
        _lineShown = true;
    } else {
        std::fprintf(_stream, "[%zu/%zu] %s\n", _done, _total, what.c_str());
    }
    std::fflush(_stream);
}

void Progress::finish() {
    std::lock_guard lock(_mutex);
    if (_terminal && _lineShown) {
        std::fputs("\r\033[K", _stream);
        std::fflush(_stream);
    }
    _lineShown = false;
}

}  // namespace pack
