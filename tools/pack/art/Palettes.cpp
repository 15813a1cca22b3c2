/*
 * Reads the palette file line by line into a map from palette name to its key=value pairs;
 * parseAssignments does the splitting, and its complaints are rethrown with the file and line.
 */
#include "pack/art/Palettes.h"

#include <fstream>
#include <sstream>

#include "pack/Stage.h"

namespace art {

Palettes loadPalettes(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw pack::PackError(file, 0, "cannot read the palettes");
    Palettes palettes;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string name;
        // Skipped lines still count, so the reported number matches an editor's.
        if (!(words >> name) || name.front() == '#') continue;
        std::string rest;
        std::getline(words, rest);
        try {
            // emplace refuses a name already present.
            if (!palettes.emplace(name, parseAssignments(rest)).second)
                throw std::invalid_argument("a second palette called " + name);
        } catch (const std::invalid_argument& error) {
            throw pack::PackError(file, number, error.what());
        }
    }
    return palettes;
}

}  // namespace art
