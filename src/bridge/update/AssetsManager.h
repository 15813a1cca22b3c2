#pragma once
// The hot-update manager as the update scene drives it: it fetches the version file, tells whether a newer
// version is announced, and downloads and unpacks the package into its storage folder.
//
// This build has no update host yet, so the manager answers as for a player who is up to date: checkUpdate() is
// false, nothing is downloaded and every progress figure is 0.

#include <string>

namespace bridge {

class AssetsManager {
public:
    void setConnectionTimeout(int seconds) { _timeoutSeconds = seconds; }
    void setVersionFileUrl(std::string url) { _versionFileUrl = std::move(url); }
    void setStoragePath(std::string folder) { _storagePath = std::move(folder); }

    // True when the version file announces a newer version than the installed one.
    bool checkUpdate();
    // Starts the download and unpacking; reports through the native command "update_comp".
    void update();

    [[nodiscard]] int connectionTimeout() const { return _timeoutSeconds; }
    [[nodiscard]] const std::string& versionFileUrl() const { return _versionFileUrl; }
    [[nodiscard]] const std::string& storagePath() const { return _storagePath; }

private:
    int _timeoutSeconds = 10;
    std::string _versionFileUrl;
    std::string _storagePath;
};

}  // namespace bridge
