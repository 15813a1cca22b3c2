#include "framework/FileUtils.h"

#include "bridge/Global.h"
#include "framework/Utils.h"

namespace framework::FileUtils {

std::optional<std::string> readConfigFile(std::string_view name) {
    return bridge::Global::getInstance().getAssetFileData(name, "rb");
}

std::vector<std::string> readLineInTbl(std::string_view name) {
    const auto text = bridge::Global::getInstance().getAssetFileData(name, "r");
    if (!text) return {};
    return Utils::split(*text, "\n");
}

}  // namespace framework::FileUtils
