/*
 * Looks up each typeface of a fixed table among the installed fonts, checks that the answer is the
 * expected file, and plans one copy job per font. The lookup goes through a replaceable function,
 * which by default runs fc-match. It happens while planning, so a missing font throws before
 * plan() returns a single job, while the copying waits until a job runs.
 */
#include "pack/fonts/FontStage.h"

#include <array>
#include <cstdio>
#include <memory>

namespace pack {

namespace {

// Asks fontconfig which file it would use for the pattern.
fs::path matchFont(const std::string& pattern) {
    const std::string command = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    std::array<char, 512> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), n);
    // Empty output gives an empty path, as a failed popen does; its empty file name matches no
    // table entry, so plan() reports the font as not installed.
    return out;
}

}  // namespace

FontStage::FontStage() : _locate(matchFont) {}

const std::vector<FontSource>& FontStage::sources() {
    static const std::vector<FontSource> list = {
        {"Lato:style=Bold", "Lato-Bold.ttf", "fonts-lato"},
        {"Vollkorn:style=Bold", "Vollkorn-Bold.ttf", "fonts-vollkorn"},
        {"WenQuanYi Micro Hei", "wqy-microhei.ttc", "fonts-wqy-microhei"},
    };
    return list;
}

std::vector<Job> FontStage::plan(const Context& context) {
    std::vector<Job> jobs;
    for (const FontSource& source : sources()) {
        const fs::path found = _locate(source.pattern);
        // fontconfig answers every pattern with its nearest font, so the file's name tells whether ours is there.
        if (found.filename() != source.fileName || !fs::is_regular_file(found))
            throw PackError(source.fileName, 0,
                            "the font " + source.pattern + " is not installed (Debian package " + source.package + ")");
        const fs::path target = context.out / "fonts" / source.fileName;
        // The paths are captured by copy because the loop's locals are gone when the job runs.
        jobs.push_back(Job{"fonts/" + source.fileName, {found}, {target}, [found, target] {
                               fs::copy_file(found, target, fs::copy_options::overwrite_existing);
                           }});
    }
    return jobs;
}

}  // namespace pack
