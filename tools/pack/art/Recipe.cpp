/*
 * Turns a recipe file into a list of outputs, one pass over its lines. The first word decides what
 * a line is: a sheet opens an output, a picture or digits line is complete in itself, and any
 * other word is taken as a frame name for the sheet opened last. Each parsed line keeps its file
 * and number, so that later stages can still point at it.
 */
#include "pack/art/Recipe.h"

#include <fstream>
#include <sstream>

#include "pack/Stage.h"

namespace art {

bool isSafeAssetPath(const std::filesystem::path& path) {
    // has_root_name also turns away a path such as C:art.png, which is not absolute but still
    // names a drive.
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    // Whole components are compared, so a name that merely contains dots, such as a..b.png,
    // passes.
    for (const auto& part : path)
        if (part == ".." || part == ".") return false;
    return true;
}

namespace {

// "<name> <template> <shape> <palette> [key=value ...]"
RecipeLine readDrawing(const std::filesystem::path& file, int number, std::istringstream& words, std::string name) {
    // words has already given up the name, and for a picture or strip the keyword too; reading
    // goes on from there.
    RecipeLine line{file, number, std::move(name), {}, {}, {}, {}};
    if (!(words >> line.templateName >> line.shape >> line.palette))
        throw pack::PackError(file, number, "expected: <name> <template> <shape> <palette> [key=value ...]");
    if (line.shape == "-") line.shape.clear();
    std::string rest;
    std::getline(words, rest);
    try {
        line.options = parseAssignments(rest);
    } catch (const std::invalid_argument& error) {
        throw pack::PackError(file, number, error.what());
    }
    return line;
}

std::filesystem::path outputPath(const std::filesystem::path& file, int number, const std::string& text) {
    const std::filesystem::path path(text);
    if (!isSafeAssetPath(path))
        throw pack::PackError(file, number, "'" + text + "' must be a relative path inside the assets");
    return path;
}

}  // namespace

std::vector<RecipeOutput> parseRecipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw pack::PackError(file, 0, "cannot read this recipe");
    std::vector<RecipeOutput> outputs;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::string first;
        if (!(words >> first) || first.front() == '#') continue;
        if (first == "sheet") {
            std::string path;
            std::string extra;
            // A second word is an error, because a sheet line takes no options.
            if (!(words >> path) || (words >> extra)) throw pack::PackError(file, number, "expected: sheet <path>");
            RecipeOutput sheet;
            sheet.kind = OutputKind::Sheet;
            sheet.path = outputPath(file, number, path);
            sheet.head = RecipeLine{file, number, path, {}, {}, {}, {}};
            outputs.push_back(std::move(sheet));
        } else if (first == "picture" || first == "digits") {
            std::string path;
            if (!(words >> path)) throw pack::PackError(file, number, "expected: " + first + " <path> ...");
            RecipeOutput single;
            single.kind = first == "picture" ? OutputKind::Picture : OutputKind::Digits;
            single.path = outputPath(file, number, path);
            single.head = readDrawing(file, number, words, path);
            outputs.push_back(std::move(single));
        } else {
            // Only the last output can take frames, so a picture or digits line ends the sheet
            // above it.
            if (outputs.empty() || outputs.back().kind != OutputKind::Sheet)
                throw pack::PackError(file, number, "a frame line needs a 'sheet <path>' line above it");
            outputs.back().frames.push_back(readDrawing(file, number, words, first));
        }
    }
    // This can only be judged once the whole file is read, since frames follow their sheet line.
    for (const auto& output : outputs)
        if (output.kind == OutputKind::Sheet && output.frames.empty())
            throw pack::PackError(file, output.head.line, "the sheet has no frames");
    return outputs;
}

}  // namespace art
