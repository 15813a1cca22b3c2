#pragma once
// The packer's progress: on a terminal one line that is rewritten as jobs finish, elsewhere one plain line for
// each job that ran. Safe to call from the worker threads.

#include <cstdio>
#include <mutex>
#include <string>

namespace pack {

class Progress {
public:
    // `columns` is the terminal's width, so that the progress line never wraps (0: no limit).
    Progress(std::FILE* stream, bool terminal, std::size_t columns = 0)
        : _stream(stream), _terminal(terminal), _columns(columns) {}

    void begin(std::size_t jobs);
    // A job that ran; skipped jobs only count.
    void ran(const std::string& what);
    void skipped();
    // Clears the progress line so that an error or the summary starts on a clean line.
    void finish();

private:
    void show(const std::string& what);

    std::mutex _mutex;
    std::FILE* _stream;
    bool _terminal;
    std::size_t _columns;
    std::size_t _total = 0;
    std::size_t _done = 0;
    bool _lineShown = false;
};

}  // namespace pack
