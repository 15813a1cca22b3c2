#pragma once
// The table stage: every table container of the schemas becomes the packaged file "<stem>.dat" at the root of
// the assets. The rows of sheet <sheet> of container ziv_<file> come from content/tables/<file>/<sheet>.csv,
// whose first row names the columns; a sheet without a CSV has no rows, and a container without a folder is
// packed empty, so every file that the game reads exists. An unknown folder, sheet or column, or a cell of the
// wrong kind, stops the packer with the file, the line and the column (docs/formats/tables.md).

#include <string>

#include "pack/Stage.h"

namespace google::protobuf {
class Descriptor;
}

namespace pack {

class TableStage : public Stage {
public:
    [[nodiscard]] std::string name() const override { return "tables"; }
    std::vector<Job> plan(const Context& context) override;
};

// The bytes of one container's file, from the CSV files of `folder` (which need not exist).
std::string packTable(const google::protobuf::Descriptor& container, const fs::path& folder);

}  // namespace pack
