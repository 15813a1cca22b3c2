#include "standin/server/Tables.h"

#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "common/tables/TableFile.h"

namespace standin {

// The client's table loader reports a bad file to the client's run, which belongs to the game's thread; the server
// runs on its own thread, so it reads and logs by itself.
void Tables::load(google::protobuf::Message& container) {
    if (_assetDir.empty()) return;
    const std::string name = common::tables::tableFileName(container);
    std::ifstream file(_assetDir / name, std::ios::binary);
    if (!file) {
        base::log::warn("Stand-in >> table file {} is missing", name);
        return;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!container.ParseFromString(bytes.str())) {
        container.Clear();
        base::log::warn("Stand-in >> table file {} is damaged: nothing is read from it", name);
    }
}

}  // namespace standin
