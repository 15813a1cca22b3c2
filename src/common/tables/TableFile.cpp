/*
 * Fills a protobuf message from its table file, whose name is derived from the message type: a
 * message Foo is read from Foo.dat. readTable fetches the bytes, parseTable reports a fault and
 * turns it into false, and fillTable does the parsing and returns the fault text, empty on
 * success.
 */
#include "common/tables/TableFile.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "base/Diagnostics.h"

namespace common::tables {

std::string tableFileName(const google::protobuf::Message& container) {
    return container.GetDescriptor()->name() + ".dat";
}

std::string fillTable(const std::optional<std::string>& bytes, google::protobuf::Message& container) {
    container.Clear();
    if (!bytes) return "table file " + tableFileName(container) + " is missing";
    if (!container.ParseFromString(*bytes)) {
        // A failed parse can leave the fields read before the damage, so they are cleared to give
        // callers an empty container.
        container.Clear();
        return "table file " + tableFileName(container) + " is damaged: its bytes are no " +
               container.GetDescriptor()->full_name();
    }
    return {};
}

bool parseTable(const std::optional<std::string>& bytes, google::protobuf::Message& container) {
    const std::string fault = fillTable(bytes, container);
    if (fault.empty()) return true;
    base::reportProblem(base::Problem::MissingAsset, fault);
    return false;
}

bool readTable(const ReadFile& read, google::protobuf::Message& container) {
    return parseTable(read(tableFileName(container)), container);
}

}  // namespace common::tables
