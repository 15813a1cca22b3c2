#pragma once
// The round trips of the table schemas: sources under tests/pack/tables/<file>/<sheet>.csv, laid out as under
// content/tables/, packed by the table stage and read back with the generated container.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pack/tables/TableStage.h"
#include "support/Environment.h"

namespace table_sources {

namespace gp = google::protobuf;

// Packs tests/pack/tables/<stem without "ziv_"> and parses the bytes as the container.
template <class Container>
Container packed() {
    const gp::Descriptor& descriptor = *Container::descriptor();
    const auto folder = test::pathFromEnvironment("TALSUN_TABLE_FIXTURES") / descriptor.name().substr(4);
    Container container;
    EXPECT_TRUE(container.ParseFromString(pack::packTable(descriptor, folder))) << descriptor.name();
    const gp::Reflection& reflection = *container.GetReflection();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const gp::FieldDescriptor& rows = *descriptor.field(i);
        if (rows.message_type()->field_count() > 0) {
            EXPECT_GT(reflection.FieldSize(container, &rows), 0) << descriptor.name() << ": no rows in " << rows.name();
        }
    }
    return container;
}

}  // namespace table_sources
