#include "framework/FileUtils.h"

#include <set>

#include "base/Diagnostics.h"
#include "base/Run.h"
#include "bridge/Global.h"
#include "framework/Utils.h"

namespace framework::FileUtils {

namespace {

// The table files of this run already reported as missing or damaged: several readers share a file, and the
// player needs to hear of it once.
class ReportedTables : public base::Singleton<ReportedTables> {
public:
    // True the first time a file is named.
    bool firstReport(const std::string& name) { return _names.insert(name).second; }

private:
    friend base::Singleton<ReportedTables>;
    ReportedTables() = default;
    std::set<std::string> _names;
};

}  // namespace

bool readConfigTable(google::protobuf::Message& container) {
    const std::string name = common::tables::tableFileName(container);
    const std::string fault = common::tables::fillTable(readConfigFile(name), container);
    if (fault.empty()) return true;
    if (ReportedTables::getInstance().firstReport(name)) base::reportProblem(base::Problem::MissingAsset, fault);
    return false;
}

std::optional<std::string> readConfigFile(std::string_view name) {
    return bridge::Global::getInstance().getAssetFileData(name, "rb");
}

std::vector<std::string> readLineInTbl(std::string_view name) {
    const auto text = bridge::Global::getInstance().getAssetFileData(name, "r");
    if (!text) return {};
    return Utils::split(*text, "\n");
}

}  // namespace framework::FileUtils
