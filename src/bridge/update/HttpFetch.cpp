/*
 * Performs one blocking download on a curl handle of its own and gathers the body in memory.
 * During curl_easy_perform curl calls onData and onProgress on the calling thread, and a Transfer
 * on the stack ties them to the caller's options. Either callback can end the transfer, onData at
 * the size limit and onProgress on cancel. A failed fetch returns an error text and no partial
 * body.
 */
#include "bridge/update/HttpFetch.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace bridge {

namespace {

struct Transfer {
    std::string body;
    const FetchOptions* options = nullptr;
    bool tooLarge = false;
};

// Called once for each piece that arrives. The limit is tested before appending: with 65536
// allowed and 60000 held, a piece of 6000 is turned away whole, while a body of exactly 65536
// passes.
std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (static_cast<std::int64_t>(transfer.body.size() + bytes) > transfer.options->maxBytes) {
        transfer.tooLarge = true;
        return 0;  // curl stops with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.options->cancel && transfer.options->cancel->load()) return 1;
    if (transfer.options->progress) transfer.options->progress(now, total);
    return 0;
}

}  // namespace

void initHttpFetch() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FetchResult httpFetch(const std::string& url, const FetchOptions& options) {
    initHttpFetch();
    FetchResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.error = "curl could not start";
        return result;
    }
    Transfer transfer;
    transfer.options = &options;
    char message[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    // Without this an error page, such as that of a 404, would come back as a successful body.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // Fetches also run on a worker thread, where curl's use of signals for time-outs would be
    // unsafe.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.timeout.count()));
    // A transfer that moves less than a byte a second for the time-out is given up.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.timeout.count()));
    // Stops early when the host declares its length; onData covers a host that does not.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // Progress is off by default, and without it onProgress would never run, so cancelling would
    // not work either.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        result.error = transfer.tooLarge ? "the answer is larger than allowed"
                                         : std::string(message[0] ? message : curl_easy_strerror(code));
        return result;
    }
    result.ok = true;
    result.body = std::move(transfer.body);
    return result;
}

}  // namespace bridge
