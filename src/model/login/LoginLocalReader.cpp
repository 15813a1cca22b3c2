/*
 * Appends the non-empty tips of the table to LoginDataProxy's techTipList, with a flag that keeps
 * them from being added twice.
 */
#include "model/login/LoginLocalReader.h"

#include "framework/FileUtils.h"
#include "model/core/LoginDataProxy.h"
#include "tables/ziv_tip_data.pb.h"

namespace model {

void LoginLocalReader::loadInProxy() {
    // Tested here as well as in the overload, so that a repeated call does not read the file.
    if (_loaded) return;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_tip_data>());
}

void LoginLocalReader::loadInProxy(const tbl::ziv_tip_data& table) {
    if (_loaded) return;
    _loaded = true;
    auto& tips = LoginDataProxy::getInstance().techTipList;
    for (const auto& row : table.tech_tip_rows())
        if (!row.content().empty()) tips.push_back(row.content());
}

}  // namespace model
