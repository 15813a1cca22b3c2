/*
 * Serves updates over HTTP on the loopback address: an announcement of the newest version, and the
 * packages it points to, both read from a folder at each request. Publishing writes the package
 * and then the announcement under the same lock that the request handlers take to read them. The
 * server loop runs on a thread of its own, which start() begins and stop() joins. For tests, a
 * download can be slowed, cut at half or held there; the cut and hold flags are used up by the
 * next download, while the rate stays in force.
 */
#include "standin/update/UpdateHost.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/Log.h"
#include "common/update/UpdateFormat.h"

namespace standin {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kKeyFile = "signing.key";
constexpr const char* kPackages = "packages";
// What a slow or cut download sends at a time.
constexpr std::size_t kPiece = 16384;

// Gives nullopt when the file cannot be opened, which the handlers take as not published.
std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// Writes beside the file and renames, so that a reader sees the old contents or the new, never half.
void writeFile(const fs::path& file, const std::string& contents) {
    fs::create_directories(file.parent_path());
    // In the same folder as the target, so that the rename stays within one file system.
    const fs::path temporary = file.string() + ".new";
    {
        // The inner scope closes the stream before the rename; otherwise bytes still in its buffer
        // could be missing from the renamed file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

}  // namespace

// The key's path is read from _settings, as the parameter has been moved from by then; _settings
// must therefore be declared before _key in the class.
UpdateHost::UpdateHost(UpdateHostSettings settings)
    : _settings(std::move(settings)), _key(SigningKey::loadOrCreate((_settings.folder / kKeyFile).string())) {}

// A thread still joinable when destroyed would end the program, so the server is stopped first.
UpdateHost::~UpdateHost() {
    stop();
}

// With port 0 in the settings the system picks the port, so the address is known only after
// start().
std::string UpdateHost::url() const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(_port);
}

// Does nothing when already running. The routes are set before the port is bound, so no request
// can arrive ahead of them.
void UpdateHost::start() {
    if (_http) return;
    fs::create_directories(_settings.folder / kPackages);
    _http = std::make_unique<httplib::Server>();
    serve();
    const int port = _settings.port == 0 ? _http->bind_to_any_port(kLoopback)
                                         : (_http->bind_to_port(kLoopback, _settings.port) ? _settings.port : -1);
    if (port <= 0) {
        // Dropping the server lets a later start() try again and keeps stop() from acting on one
        // that never ran.
        _http.reset();
        throw std::runtime_error("the update host cannot listen on " + std::string(kLoopback));
    }
    _port = static_cast<std::uint16_t>(port);
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // stop() closes the socket only once the server loop runs: wait for it, so that an early stop cannot miss it.
    while (!_http->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    base::log::info("Stand-in >> update host on {}", url());
}

// The gate is closed before the flag is raised, so a download that takes the flag cannot find the
// gate still open from an earlier release.
void UpdateHost::holdNextDownloadHalfWay() {
    {
        std::lock_guard lock(_holding);
        _letGo = false;
    }
    _holdNext = true;
}

void UpdateHost::releaseDownload() {
    {
        std::lock_guard lock(_holding);
        _letGo = true;
    }
    _released.notify_all();
}

// Blocks the thread that is sending the download. The gate stays open after a release, so the
// later pieces of the same download pass straight through.
void UpdateHost::waitForRelease() {
    std::unique_lock lock(_holding);
    if (_letGo) return;
    _held = true;
    _released.wait(lock, [this] { return _letGo; });
    _held = false;
}

void UpdateHost::stop() {
    releaseDownload();  // a held download must not keep the server from stopping
    if (!_http) return;
    // The order matters: stopping ends the loop, the join waits for the thread to leave it, and
    // only then may the server that the thread uses be destroyed.
    _http->stop();
    if (_thread.joinable()) _thread.join();
    _http.reset();
}

void UpdateHost::serve() {
    _http->Get("/" + std::string(common::update::kAnnouncementName),
               [this](const httplib::Request&, httplib::Response& response) {
                   std::lock_guard lock(_publishing);
                   auto text = readFile(_settings.folder / std::string(common::update::kAnnouncementName));
                   // Before anything is published, the announcement names the current version and
                   // no package.
                   if (!text) text = common::update::writeAnnouncement({.version = _settings.currentVersion});
                   response.set_content(*text, "text/plain");
               });
    // The pattern admits no slash, so a name refers to a file directly in the packages folder.
    _http->Get(R"(/packages/([A-Za-z0-9._-]+\.zip))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   std::optional<std::string> bytes;
                   {
                       // Held only while reading, so a slow or held download does not block a
                       // publish.
                       std::lock_guard lock(_publishing);
                       bytes = readFile(_settings.folder / kPackages / request.matches[1].str());
                   }
                   if (!bytes) {
                       response.status = 404;
                       return;
                   }
                   ++_downloads;
                   // The exchange reads and clears the flag in one step, so just one download gets
                   // it even when two arrive together.
                   const bool cut = _cutNext.exchange(false);
                   const bool hold = _holdNext.exchange(false);
                   const std::int64_t rate = _rate.load();
                   if (!cut && !hold && rate <= 0) {
                       response.set_content(*bytes, "application/zip");
                       return;
                   }
                   // Promise the whole package, then send it piece by piece: slowly, only half and hang up, or half and
                   // the rest once the test lets it go.
                   auto body = std::make_shared<std::string>(std::move(*bytes));
                   const std::size_t half = body->size() / 2;
                   const std::size_t end = cut ? half : body->size();
                   // The provider runs after this handler has returned, so it shares ownership of
                   // the body. The length told is the full one even for a cut, which makes the
                   // client see a broken transfer and not a short file.
                   response.set_content_provider(
                       body->size(), "application/zip",
                       [this, body, end, half, hold, rate](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                           if (offset >= end) return false;
                           if (hold && offset >= half) waitForRelease();
                           // A held download stops at the half exactly, so that what the client has then is known.
                           const std::size_t stop = hold && offset < half ? half : end;
                           const std::size_t piece = std::min(stop - offset, kPiece);
                           // The rate is in bytes per second: a piece of 16384 at a rate of 32768
                           // waits 500000 microseconds, half a second.
                           if (rate > 0)
                               std::this_thread::sleep_for(
                                   std::chrono::microseconds(static_cast<std::int64_t>(piece) * 1000000 / rate));
                           return sink.write(body->data() + offset, piece);
                       });
               });
}

void UpdateHost::publish(const std::string& version, const PackageFiles& files) {
    const std::string package = buildUpdatePackage(version, files);
    publishPackage(version, package, _key.sign(package));
}

// The signature is announced as given, without a check against the package; publish() is the
// caller that makes it with the host's own key.
void UpdateHost::publishPackage(const std::string& version, const std::string& package,
                                const std::string& signatureHex) {
    const std::string name = "talsun-" + version + ".zip";
    std::lock_guard lock(_publishing);
    // The package goes first: if writing it throws, the old announcement stays and does not point
    // to a file that is not there.
    writeFile(_settings.folder / kPackages / name, package);
    writeFile(_settings.folder / std::string(common::update::kAnnouncementName),
              common::update::writeAnnouncement({.version = version,
                                                 .package = std::string(kPackages) + "/" + name,
                                                 .size = static_cast<std::int64_t>(package.size()),
                                                 .signature = signatureHex}));
    base::log::info("Stand-in >> version {} published ({} bytes)", version, package.size());
}

}  // namespace standin
