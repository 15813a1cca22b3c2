/*
 * Resolves a layout in three steps: gather() collects the sheets, styles and parts of the file and
 * its includes into a Scope, expand() writes the tree out with them, and the engine's reader
 * checks the result. Loaded files stay cached in the object, and the Scope and the recorded
 * origins point into them. Each packed widget's origin is kept, so that a fault found in the
 * packed tree can be reported at the source line.
 */
#include "pack/layout/LayoutSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/ui/LayoutReader.h"
#include "pack/SourceText.h"
#include "pack/Stage.h"
#include "pack/layout/JsonLines.h"

namespace pack {

using nlohmann::json;

// One loaded file. Its lines are set only after the text has parsed, so fail() may be used only
// for a source that has come through that step of load().
struct LayoutSource::Source {
    explicit Source(fs::path path) : file(std::move(path)) {}
    fs::path file;
    std::string text;
    json document;
    std::unique_ptr<JsonLines> lines;
};

LayoutSource::LayoutSource(fs::path root) : _root(std::move(root)) {}
// Defined here because destroying the cache needs the complete Source type, which the header only
// declares.
LayoutSource::~LayoutSource() = default;

bool LayoutSource::isFragment(const fs::path& file) {
    return file.filename().string().starts_with("_");
}

// With root content/ui, content/ui/menu/main.json becomes ui/menu/main.ExportJson.
fs::path LayoutSource::packedName(const fs::path& file) const {
    fs::path relative = fs::relative(file, _root);
    return fs::path("ui") / relative.parent_path() / (relative.stem().string() + ".ExportJson");
}

void LayoutSource::fail(const Origin& origin, const std::string& reason) {
    throw PackError(origin.source->file, origin.source->lines->lineOf(origin.pointer), reason);
}

const LayoutSource::Source& LayoutSource::load(const fs::path& file) {
    // Normalising the path gives a.json and x/../a.json the same entry, so gather() can tell files
    // apart by comparing Source addresses.
    fs::path key = file.lexically_normal();
    if (auto it = _sources.find(key); it != _sources.end()) return *it->second;
    auto source = std::make_unique<Source>(key);
    source->text = readSource(key);
    try {
        source->document = json::parse(source->text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // Drops the library's bracketed exception prefix and keeps the readable part of the
        // message.
        if (auto cut = what.find("parse error"); cut != std::string::npos) what = what.substr(cut);
        // The parser counts bytes from 1 and lineAt() takes an offset from 0, so byte 1 becomes
        // offset 0; a byte of 0 stays 0.
        throw PackError(key, lineAt(source->text, e.byte > 0 ? e.byte - 1 : 0), "not JSON: " + what);
    }
    source->lines = std::make_unique<JsonLines>(source->text);
    if (!source->document.is_object()) throw PackError(key, 1, "a layout file is an object");
    // Only a file that passed the checks above enters the cache; after a failure, the next call
    // reads it again.
    return *_sources.emplace(key, std::move(source)).first->second;
}

// Adds one file to the scope, its includes by recursion. The stack holds the files still being
// read, from the layout down, so meeting one of them again is a cycle. scope.files holds the
// finished ones, so a file included by two others is gathered once.
void LayoutSource::gather(const Source& source, Scope& scope, std::vector<const Source*>& stack, bool isLayout) {
    if (std::find(stack.begin(), stack.end(), &source) != stack.end())
        fail({stack.back(), "/include"}, "includes itself through " + source.file.filename().string());
    if (std::find(scope.files.begin(), scope.files.end(), &source) != scope.files.end()) return;
    stack.push_back(&source);
    const json& doc = source.document;
    // A json object iterates in key order, so "include" comes before "parts", "sheets" and
    // "styles" wherever it stands in the file. A file's own definitions therefore replace included
    // ones of the same name.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        Origin at{&source, "/" + key};
        if (key == "tree") {
            if (!isLayout) fail(at, "an included file holds styles and parts only, not a \"tree\"");
        } else if (key == "include") {
            if (!it->is_array()) fail(at, "expected a list of files");
            for (std::size_t i = 0; i < it->size(); ++i) {
                Origin item{&source, at.pointer + "/" + std::to_string(i)};
                if (!(*it)[i].is_string()) fail(item, "expected a file name");
                fs::path included = (_root / (*it)[i].get<std::string>()).lexically_normal();
                if (!fs::is_regular_file(included)) fail(item, "no such file " + included.string());
                gather(load(included), scope, stack, false);
            }
        } else if (key == "sheets") {
            if (!it->is_array()) fail(at, "expected a list of sheet paths");
            for (std::size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_string()) fail({&source, at.pointer + "/" + std::to_string(i)}, "expected a path");
                auto sheet = (*it)[i].get<std::string>();
                // Each sheet is listed once, in the order of first mention.
                if (std::find(scope.sheets.begin(), scope.sheets.end(), sheet) == scope.sheets.end())
                    scope.sheets.push_back(sheet);
            }
        } else if (key == "styles" || key == "parts") {
            if (!it->is_object()) fail(at, "expected an object of named " + key);
            auto& into = key == "styles" ? scope.styles : scope.parts;
            for (auto def = it->begin(); def != it->end(); ++def) {
                Origin place{&source, at.pointer + "/" + def.key()};
                if (!def->is_object()) fail(place, "expected an object");
                if (key == "styles") {
                    // Style keys are checked while their own place is known: once merged into a
                    // widget, only the widget's origin is recorded, not that of each key.
                    for (auto k = def->begin(); k != def->end(); ++k)
                        if (k.key() != "style" && !engine::ui::LayoutReader::isWidgetKey(k.key()))
                            fail({&source, place.pointer + "/" + k.key()}, "unknown key \"" + k.key() + "\"");
                }
                // The definition points into the source's document instead of copying it, which
                // holds as long as the cached source is neither removed nor changed.
                into.insert_or_assign(def.key(), Definition{&*def, place});
            }
        } else {
            fail(at, "unknown key \"" + key + "\"; a layout file has include, sheets, styles, parts and root");
        }
    }
    // Added after its includes, so the list ends with the layout itself.
    scope.files.push_back(&source);
    stack.pop_back();
}

// Merges the named styles into a widget in list order, the later winning. A style's base goes in
// before its own keys: if the base has size 10 and the style size 20, the result is 20. Values are
// replaced whole, not merged inside.
void LayoutSource::applyStyles(const json& names, const Origin& origin, const Scope& scope, json& into,
                               std::vector<std::string>& stack) {
    std::vector<std::string> list;
    if (names.is_string()) {
        list.push_back(names.get<std::string>());
    } else if (names.is_array() && std::all_of(names.begin(), names.end(), [](auto& n) { return n.is_string(); })) {
        for (auto& n : names)
            list.push_back(n.get<std::string>());
    } else {
        fail(origin, "expected a style name or a list of them");
    }
    for (auto& name : list) {
        auto it = scope.styles.find(name);
        if (it == scope.styles.end()) fail(origin, "unknown style \"" + name + "\"");
        // The stack holds only the current chain of bases, so naming a style twice in a list is
        // allowed, while a loop of bases fails.
        if (std::find(stack.begin(), stack.end(), name) != stack.end())
            fail(it->second.origin, "style \"" + name + "\" is based on itself");
        stack.push_back(name);
        const json& style = *it->second.value;
        if (auto base = style.find("style"); base != style.end())
            applyStyles(*base, {it->second.origin.source, it->second.origin.pointer + "/style"}, scope, into, stack);
        for (auto k = style.begin(); k != style.end(); ++k)
            if (k.key() != "style") into[k.key()] = k.value();
        stack.pop_back();
    }
}

// Builds the packed form of one widget in rising precedence: the part it uses, then its styles,
// then its own keys. With size 1 in the part, 2 in a style and 3 on the widget, 3 is packed. The
// origin says where the widget was written, and out is its pointer in the packed tree.
json LayoutSource::expand(const json& widget, const Origin& origin, const std::string& out, const Scope& scope,
                          std::vector<std::string>& parts) {
    if (!widget.is_object()) fail(origin, "expected a widget object");
    _origins.insert_or_assign(out, origin);
    json result = json::object();
    if (auto use = widget.find("use"); use != widget.end()) {
        Origin at{origin.source, origin.pointer + "/use"};
        if (!use->is_string()) fail(at, "expected a part name");
        auto part = scope.parts.find(use->get<std::string>());
        if (part == scope.parts.end()) fail(at, "unknown part \"" + use->get<std::string>() + "\"");
        if (std::find(parts.begin(), parts.end(), part->first) != parts.end())
            fail(at, "part \"" + part->first + "\" holds itself");
        parts.push_back(part->first);
        result = expand(*part->second.value, part->second.origin, out, scope, parts);
        // Popped before the widget's own children are expanded, so those may use the same part
        // again; only a part nested in its own definition fails.
        parts.pop_back();
        // Expanding the part recorded the part's place under the same packed pointer. This puts
        // back the widget that uses it, while children from the part keep their places there.
        _origins.insert_or_assign(out, origin);
    }
    if (auto style = widget.find("style"); style != widget.end()) {
        std::vector<std::string> stack;
        applyStyles(*style, {origin.source, origin.pointer + "/style"}, scope, result, stack);
    }
    for (auto it = widget.begin(); it != widget.end(); ++it) {
        if (it.key() == "use" || it.key() == "style") continue;
        if (it.key() == "children") {
            if (!it->is_array()) fail({origin.source, origin.pointer + "/children"}, "expected a list of widgets");
            json children = json::array();
            for (std::size_t i = 0; i < it->size(); ++i) {
                std::string index = "/children/" + std::to_string(i);
                children.push_back(
                    expand((*it)[i], {origin.source, origin.pointer + index}, out + index, scope, parts));
            }
            // The widget's own list replaces the part's children; it is not appended to them.
            result["children"] = std::move(children);
        } else {
            result[it.key()] = it.value();
        }
    }
    return result;
}

LayoutSource::Resolved LayoutSource::resolve(const fs::path& file) {
    const Source& source = load(file);
    Scope scope;
    std::vector<const Source*> stack;
    gather(source, scope, stack, true);
    auto root = source.document.find("tree");
    if (root == source.document.end()) throw PackError(source.file, 1, "a layout needs a \"tree\" widget");
    // Packed pointers such as /tree recur in every layout, so origins from an earlier call must
    // not remain.
    _origins.clear();
    std::vector<std::string> parts;
    Resolved resolved;
    resolved.document = json::object();
    resolved.document["sheets"] = scope.sheets;
    resolved.document["tree"] = expand(*root, {&source, "/tree"}, "/tree", scope, parts);
    for (const Source* s : scope.files)
        resolved.files.push_back(s->file);
    try {
        engine::ui::LayoutReader::read(resolved.document, file.string());
    } catch (const engine::ui::LayoutError& e) {
        // Find the widget that the fault lies in, and the same key in the file that widget was written in.
        std::string widget = e.pointer();
        // For a fault at /tree/children/2/size this cuts back to /tree/children/2, the nearest
        // pointer with an origin; the rest, /size, is then added to that widget's source pointer.
        // If the key came from a style or part, the source widget lacks it and lineOf() falls back
        // to an enclosing value.
        while (!widget.empty() && _origins.count(widget) == 0)
            widget.resize(widget.rfind('/'));
        auto origin = _origins.count(widget) ? _origins.at(widget) : Origin{&source, "/tree"};
        fail({origin.source, origin.pointer + e.pointer().substr(widget.size())}, e.what());
    }
    return resolved;
}

}  // namespace pack
