/*
 * Fills the word list once; the flag is set before reading, so an empty result is not retried.
 */
#include "framework/ChatLocalReader.h"

#include "framework/FileUtils.h"
#include "tables/ziv_keyword_data.pb.h"

namespace framework {

void ChatLocalReader::loadInProxy() {
    if (_loaded) return;
    _loaded = true;
    const auto table = FileUtils::loadConfigTable<tbl::ziv_keyword_data>();
    // An empty word would match without advancing in maskSensitiveWords, whose loop would then
    // never end.
    for (const auto& row : table.keyword_info_rows())
        if (!row.word().empty()) _words.push_back(row.word());
}

}  // namespace framework
