#pragma once
// The fonts stage: copies the game's typefaces from the system's installed fonts into assets/fonts/, under the
// file names that the client opens.

#include <functional>
#include <string>

#include "pack/Stage.h"

namespace pack {

struct FontSource {
    std::string pattern;   // what to ask the font configuration for
    std::string fileName;  // the file that must answer, and its name in the assets
    std::string package;   // the Debian package that installs it, for the error message
};

class FontStage : public Stage {
public:
    // Finds the installed file for a pattern, or "" when there is none.
    using Locator = std::function<fs::path(const std::string& pattern)>;

    FontStage();
    explicit FontStage(Locator locator) : _locate(std::move(locator)) {}

    [[nodiscard]] std::string name() const override { return "fonts"; }
    std::vector<Job> plan(const Context& context) override;

    static const std::vector<FontSource>& sources();

private:
    Locator _locate;
};

}  // namespace pack
