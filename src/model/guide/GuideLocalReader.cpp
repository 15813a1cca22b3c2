#include "model/guide/GuideLocalReader.h"

#include "framework/FileUtils.h"
#include "tables/ziv_guide_data.pb.h"

namespace model {

void GuideLocalReader::loadInProxy() {
    if (_loaded) return;
    _loaded = true;
    const auto table = framework::FileUtils::loadConfigTable<tbl::ziv_guide_data>();
    for (const auto& row : table.guide_normal_rows())
        _normalSteps.insert(row.id());
}

}  // namespace model
