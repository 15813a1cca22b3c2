#include "common/tables/TableFile.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "base/Diagnostics.h"

namespace common::tables {

std::string tableFileName(const google::protobuf::Message& container) {
    return container.GetDescriptor()->name() + ".dat";
}

bool parseTable(const std::optional<std::string>& bytes, google::protobuf::Message& container) {
    container.Clear();
    if (!bytes) {
        base::reportProblem(base::Problem::MissingAsset, "table file " + tableFileName(container) + " is missing");
        return false;
    }
    if (!container.ParseFromString(*bytes)) {
        container.Clear();
        base::reportProblem(base::Problem::MissingAsset, "table file " + tableFileName(container) +
                                                             " is damaged: its bytes are no " +
                                                             container.GetDescriptor()->full_name());
        return false;
    }
    return true;
}

bool readTable(const ReadFile& read, google::protobuf::Message& container) {
    return parseTable(read(tableFileName(container)), container);
}

}  // namespace common::tables
