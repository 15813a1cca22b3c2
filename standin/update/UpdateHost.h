#pragma once
// The stand-in update host: what the game's hot update speaks to. It serves, over HTTP on 127.0.0.1, the
// announcement "version.htm" and the packages published in its folder, signed with the publisher's key that it
// keeps there ("signing.key", made at the first start). Until a version is published it announces its current
// version (the build's), with no package.
//
//   standin::UpdateHost host({.folder = dataDir / "update-host", .currentVersion = "0.1.0"});
//   host.start();                                   // host.url(): "http://127.0.0.1:PORT"
//   host.publish("0.2.0", {{"ui/login/login_bg.jpg", bytes}});
//
// Its controls let a test break a download off half-way, or hold it there until the test lets it go on.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "standin/update/UpdatePackage.h"

namespace httplib {
class Server;
}

namespace standin {

struct UpdateHostSettings {
    std::filesystem::path folder;
    // What the host announces while nothing newer is published.
    std::string currentVersion = "0.0.0";
    std::uint16_t port = 0;  // 0: a free one
};

class UpdateHost {
public:
    explicit UpdateHost(UpdateHostSettings settings);
    ~UpdateHost();
    UpdateHost(const UpdateHost&) = delete;
    UpdateHost& operator=(const UpdateHost&) = delete;

    // Listens on 127.0.0.1; throws when the folder, the key or the port cannot be had.
    void start();
    void stop();
    [[nodiscard]] std::uint16_t port() const { return _port; }
    [[nodiscard]] std::string url() const;
    // The key that the game must be given to accept this host's packages.
    [[nodiscard]] std::string publicKeyHex() const { return _key.publicKeyHex(); }
    [[nodiscard]] const SigningKey& key() const { return _key; }

    // Packs, signs and announces a version.
    void publish(const std::string& version, const PackageFiles& files);
    // Announces a package as given, with the signature given.
    void publishPackage(const std::string& version, const std::string& package, const std::string& signatureHex);

    // The next package download stops after half its bytes.
    void cutNextDownload() { _cutNext = true; }
    // Package downloads go at most this many bytes a second, as over a slow network; 0 is as fast as it can.
    void setDownloadRate(std::int64_t bytesPerSecond) { _rate = bytesPerSecond; }
    // The next package download sends half its bytes and then waits, until releaseDownload() (or stop()).
    void holdNextDownloadHalfWay();
    // Whether a download has sent its first half and waits.
    [[nodiscard]] bool downloadHeld() const { return _held.load(); }
    // Lets a held download, and any later one asked to be held, go on to its end.
    void releaseDownload();
    // Package downloads served, whole or cut.
    [[nodiscard]] int downloads() const { return _downloads.load(); }

private:
    void serve();
    void waitForRelease();

    UpdateHostSettings _settings;
    SigningKey _key;
    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
    std::uint16_t _port = 0;
    std::mutex _publishing;
    std::atomic<bool> _cutNext{false};
    std::atomic<int> _downloads{0};
    std::atomic<std::int64_t> _rate{0};
    std::atomic<bool> _holdNext{false};
    std::atomic<bool> _held{false};
    std::mutex _holding;
    std::condition_variable _released;
    bool _letGo = false;  // under _holding
};

}  // namespace standin
