/*
 * Measures a typed name and searches it for listed words, working on the raw UTF-8 bytes.
 */
#include "standin/server/role/Names.h"

#include <cstddef>

#include "standin/server/Core.h"
#include "standin/server/Request.h"
#include "tables/ziv_keyword_data.pb.h"

namespace standin {

int nameMeasure(const std::string& name) {
    int measure = 0;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // The lead byte gives the character's length, so "Ab" plus one three-byte character
        // measures 4.
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        measure += length == 1 ? 1 : 2;
        i += length;
    }
    return measure;
}

bool holdsSensitiveWord(Request& request, const std::string& name) {
    // An empty word is skipped because find would match it in every name.
    for (const auto& row : request.core().tables.get<tbl::ziv_keyword_data>().keyword_info_rows())
        if (!row.word().empty() && name.find(row.word()) != std::string::npos) return true;
    return false;
}

}  // namespace standin
