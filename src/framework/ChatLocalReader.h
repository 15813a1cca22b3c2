#pragma once
// The sensitive words of the keyword table, read once in a run. Chat masks them and names may not hold them
// (Helper::hasSensitiveWord). The list stays empty until loadInProxy() and is never emptied afterwards.
//
//   framework::ChatLocalReader::getInstance().loadInProxy();
//   for (const auto& word : framework::ChatHelper::sensitiveTbl()) ...

#include <string>
#include <vector>

#include "base/Run.h"

namespace framework {

class ChatLocalReader : public base::Singleton<ChatLocalReader> {
public:
    // Reads "ziv_keyword_data.dat" the first time; later calls do nothing.
    void loadInProxy();
    [[nodiscard]] bool isLoaded() const { return _loaded; }
    // The words in file order, empty words left out.
    [[nodiscard]] const std::vector<std::string>& sensitiveTbl() const { return _words; }

private:
    friend base::Singleton<ChatLocalReader>;
    ChatLocalReader() = default;
    bool _loaded = false;
    std::vector<std::string> _words;
};

}  // namespace framework
