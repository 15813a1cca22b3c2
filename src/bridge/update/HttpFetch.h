#pragma once
// One HTTP download with libcurl, for the hot update: the announcement and the package. Only http and https are
// spoken, redirects stay on them, and the body is bounded.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace bridge {

struct FetchResult {
    bool ok = false;
    std::string body;
    std::string error;  // what went wrong, for the log
};

struct FetchOptions {
    // The longest wait for the connection, and for a stalled transfer to move again.
    std::chrono::seconds timeout{10};
    std::int64_t maxBytes = 1 << 16;
    // Told the bytes so far and the whole length when known (0 otherwise).
    std::function<void(std::int64_t now, std::int64_t total)> progress;
    // Set from another thread to abandon the transfer.
    const std::atomic<bool>* cancel = nullptr;
};

// Once per process, before the first fetch (curl's global set-up is not thread safe).
void initHttpFetch();

FetchResult httpFetch(const std::string& url, const FetchOptions& options);

}  // namespace bridge
