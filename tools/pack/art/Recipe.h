#pragma once
// The recipe files of content/art/recipes/: each line names a template, a shape and a palette, plus options.
//
//   sheet ui/common/kit.plist                           a sheet; the lines under it are its frames
//     btn_main.png  button  -  main  look=pressed       <frame> <template> <shape> <palette> [key=value ...]
//   picture ui/scene/meadow.png  backdrop  -  meadow    one picture
//   digits ui/num/damage.png  digits  -  damage  from=- to=9
//                                                       a strip of equal cells, one for each character in order
//
// "-" stands for no shape. Blank lines and lines starting with # are skipped.

#include <filesystem>
#include <string>
#include <vector>

#include "pack/art/Template.h"

namespace art {

struct RecipeLine {
    std::filesystem::path file;
    int line = 0;
    std::string name;  // the frame's name; the output's path for a picture or strip
    std::string templateName;
    std::string shape;  // empty for none
    std::string palette;
    Variables options;
};

enum class OutputKind { Sheet, Picture, Digits };

struct RecipeOutput {
    OutputKind kind = OutputKind::Picture;
    std::filesystem::path path;  // relative to the asset folder
    RecipeLine head;             // the line that names the output (and draws it, unless it is a sheet)
    std::vector<RecipeLine> frames;
};

// Throws pack::PackError with the file and line of a malformed line or an unsafe output path.
std::vector<RecipeOutput> parseRecipe(const std::filesystem::path& file);

// An asset path must stay inside the asset folder: relative, without "..".
bool isSafeAssetPath(const std::filesystem::path& path);

}  // namespace art
