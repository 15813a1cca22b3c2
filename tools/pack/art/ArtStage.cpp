/*
 * Turns the recipe files into pack jobs, one for each output. Planning parses the recipes, merges
 * the sheets that several files share and checks the template and palette of each drawn line, so a
 * bad name fails before any job is handed back. It also gathers the files an output is made from,
 * which become the job's inputs. The output itself is painted only when its job runs, from what
 * the job captured: the shared renderer, its own recipe output, the target path and the armatures
 * folder.
 */
#include "pack/art/ArtStage.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "pack/art/Figure.h"
#include "pack/art/Recipe.h"
#include "pack/art/RecipeRenderer.h"
#include "pack/art/SheetPacker.h"
#include "pack/art/SvgRenderer.h"

namespace art {

namespace {

// A missing folder gives an empty list, not an error. The sort matters because a directory is
// listed in no fixed order, and the order of the files decides the order of the frames in a shared
// sheet.
std::vector<std::filesystem::path> recipeFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The name is tested as an asset path before a file is looked up with it. The template file is
// added only after both checks pass, and the set keeps one entry when many frames use the same
// template.
void checkLine(const RecipeRenderer& renderer, const RecipeLine& line, std::set<std::filesystem::path>& templates) {
    if (!isSafeAssetPath(line.templateName) || !std::filesystem::exists(renderer.templateFile(line.templateName)))
        throw pack::PackError(line.file, line.line, "no template '" + line.templateName + "'");
    if (!renderer.hasPalette(line.palette))
        throw pack::PackError(line.file, line.line, "no palette '" + line.palette + "'");
    templates.insert(renderer.templateFile(line.templateName));
}

// A line with skin=<name> draws that figure of the armature sources into its template's {{figure}} hole, with
// only the bones that bones=<a,b,...> names (all without it): portraits are cut from the figure's own skin.
std::optional<FigureSvg> figureOf(const RecipeLine& line, const std::filesystem::path& armatures) {
    const auto skin = line.options.find("skin");
    if (skin == line.options.end()) return std::nullopt;
    std::vector<std::string> bones;
    if (const auto list = line.options.find("bones"); list != line.options.end()) {
        std::string bone;
        // The added comma flushes the last name, and empty names are dropped: "head,,arm" gives
        // "head" and "arm". A list with no names in it stays empty, which drawFigure takes as all
        // bones.
        for (char c : list->second + ",") {
            if (c != ',') {
                bone += c;
            } else if (!bone.empty()) {
                bones.push_back(std::move(bone));
                bone.clear();
            }
        }
    }
    return drawFigure(armatures, skin->second, bones, line.file, line.line);
}

Image drawLine(const RecipeRenderer& renderer, const RecipeLine& line, const std::filesystem::path& armatures) {
    if (auto figure = figureOf(line, armatures)) return renderer.draw(line, {{"figure", figure->body}});
    return renderer.draw(line);
}

void runOutput(const RecipeRenderer& renderer, const RecipeOutput& output, const std::filesystem::path& target,
               const std::filesystem::path& armatures) {
    switch (output.kind) {
        case OutputKind::Picture:
            drawLine(renderer, output.head, armatures).writePng(target);
            break;
        case OutputKind::Digits:
            renderer.drawDigits(output.head).writePng(target);
            break;
        case OutputKind::Sheet: {
            std::vector<Picture> pictures;
            for (const auto& frame : output.frames) {
                // Frames of one sheet may come from several recipe files, so the error names the
                // file and line of the later frame, the one that repeats the name.
                for (const auto& done : pictures)
                    if (done.name == frame.name)
                        throw pack::PackError(frame.file, frame.line, "a second frame called " + frame.name);
                pictures.push_back({frame.name, drawLine(renderer, frame, armatures)});
            }
            try {
                writeSheet(target, packSheet(std::move(pictures)), kArtScale);
            } catch (const std::invalid_argument& error) {
                // The packer's exception knows nothing of recipes, so it is reported at the
                // sheet's head line. For a merged sheet that is the head in the first file that
                // names it.
                throw pack::PackError(output.head.file, output.head.line, error.what());
            }
            break;
        }
    }
}

// A sheet may be named in several recipe files (each feature adds its frames to a shared sheet); its frames are
// gathered in file order. Pictures and strips stand alone.
std::vector<std::pair<RecipeOutput, std::set<std::filesystem::path>>> gather(
    const std::vector<std::filesystem::path>& recipes) {
    std::vector<std::pair<RecipeOutput, std::set<std::filesystem::path>>> outputs;
    // Maps a sheet's path to its index in outputs. An index stays right when the vector grows and
    // moves its elements, where a pointer or reference would not.
    std::map<std::filesystem::path, std::size_t> sheets;
    for (const auto& recipe : recipes) {
        for (auto& output : parseRecipe(recipe)) {
            if (output.kind == OutputKind::Sheet) {
                if (auto it = sheets.find(output.path); it != sheets.end()) {
                    auto& [sheet, files] = outputs[it->second];
                    // Only the frames and the recipe's path are taken over from a later mention of
                    // the sheet; its head line is dropped, so the first one holds.
                    sheet.frames.insert(sheet.frames.end(), output.frames.begin(), output.frames.end());
                    files.insert(recipe);
                    continue;
                }
                // The path and index are recorded before the append below, while size() is still
                // the index the output will get and its path has not been moved away.
                sheets.emplace(output.path, outputs.size());
            }
            outputs.emplace_back(std::move(output), std::set<std::filesystem::path>{recipe});
        }
    }
    return outputs;
}

}  // namespace

std::vector<pack::Job> ArtStage::plan(const pack::Context& context) {
    const auto folder = context.source / "art";
    const auto recipes = recipeFiles(folder / "recipes");
    if (recipes.empty()) return {};
    const auto palettesFile = folder / "palettes.txt";
    const auto armatures = context.source / "armatures";
    // Shared ownership, because the jobs run after this function has returned and each holds the
    // renderer through its closure.
    auto renderer =
        std::make_shared<const RecipeRenderer>(folder / "templates", loadPalettes(palettesFile), context.icons);
    std::vector<pack::Job> jobs;
    for (auto& [output, files] : gather(recipes)) {
        std::set<std::filesystem::path> templates;
        bool shaped = false;
        // A sheet is checked frame by frame, while the other kinds have just their head line to
        // draw.
        const std::vector<RecipeLine> drawn =
            output.kind == OutputKind::Sheet ? output.frames : std::vector<RecipeLine>{output.head};
        std::set<std::filesystem::path> figures;
        for (const auto& line : drawn) {
            checkLine(*renderer, line, templates);
            shaped = shaped || !line.shape.empty();
            // The figure is drawn here just to learn which files it is made from; its body is
            // thrown away and drawn again when the job runs. A missing skin or part therefore
            // already fails during planning.
            if (auto figure = figureOf(line, armatures)) figures.insert(figure->files.begin(), figure->files.end());
        }
        pack::Job job;
        job.label = output.path.generic_string();
        job.inputs.assign(files.begin(), files.end());
        job.inputs.push_back(palettesFile);
        job.inputs.insert(job.inputs.end(), templates.begin(), templates.end());
        if (shaped) job.inputs.push_back(renderer->iconFile());
        job.inputs.insert(job.inputs.end(), figures.begin(), figures.end());
        const auto target = context.out / output.path;
        job.outputs = {target};
        if (output.kind == OutputKind::Sheet) job.outputs.push_back(sheetTexturePath(target));
        // Moving the output must stay the last use of it in this loop, after the label, target and
        // kind have been read.
        job.run = [renderer, output = std::move(output), target, armatures] {
            runOutput(*renderer, output, target, armatures);
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace art
