#pragma once
// Turns a layout as people write it (content/ui/**.json: includes, named styles, parts) into the packed form that
// the client reads: one self-contained widget tree, every style and part written out, checked by the client's
// own reader. Errors name the source file and line where the fault is.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

class JsonLines;

class LayoutSource {
public:
    // root is content/ui; include paths are relative to it.
    explicit LayoutSource(fs::path root);
    ~LayoutSource();

    struct Resolved {
        nlohmann::json document;
        std::vector<fs::path> files;  // the layout and every file it includes
    };
    // Throws PackError.
    Resolved resolve(const fs::path& file);

    // Where a layout file is packed, relative to the asset folder: ui/<folder>/<name>.ExportJson.
    [[nodiscard]] fs::path packedName(const fs::path& file) const;
    // Files named _something.json only hold styles and parts for others to include.
    static bool isFragment(const fs::path& file);

private:
    struct Source;
    struct Origin {
        const Source* source;
        std::string pointer;
    };
    struct Definition {
        const nlohmann::json* value;
        Origin origin;
    };
    struct Scope {
        std::map<std::string, Definition> styles;
        std::map<std::string, Definition> parts;
        std::vector<std::string> sheets;
        std::vector<const Source*> files;
    };

    const Source& load(const fs::path& file);
    void gather(const Source& source, Scope& scope, std::vector<const Source*>& stack, bool isLayout);
    nlohmann::json expand(const nlohmann::json& widget, const Origin& origin, const std::string& out,
                          const Scope& scope, std::vector<std::string>& parts);
    void applyStyles(const nlohmann::json& names, const Origin& origin, const Scope& scope, nlohmann::json& into,
                     std::vector<std::string>& stack);
    [[noreturn]] static void fail(const Origin& origin, const std::string& reason);

    fs::path _root;
    std::map<fs::path, std::unique_ptr<Source>> _sources;
    std::map<std::string, Origin> _origins;  // packed widget pointer → where it was written
};

}  // namespace pack
