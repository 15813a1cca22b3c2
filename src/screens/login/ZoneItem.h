#pragma once
// One row of the zone list: the zone's number ("S" and the id), its name and its show status in its colour. A
// tap on the row chooses the zone: its server becomes the bridge's, its id is stored under "zoneId", and the
// quick or normal login panel comes back, by how the account was signed in.

#include <cstdint>
#include <memory>

#include "engine/ui/Layout.h"

namespace model {
struct ZoneVo;
}

namespace screens {

class ZoneItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayout = "ui/login/ZoneItem.ExportJson";
    static constexpr engine::Size kSize{400, 60};

    static std::shared_ptr<ZoneItem> create(const model::ZoneVo& zone);
    // Shows another zone's record.
    void update(const model::ZoneVo& zone);
    [[nodiscard]] std::uint32_t zoneId() const { return _zoneId; }

private:
    void build();
    void onClick();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::uint32_t _zoneId = 0;
};

}  // namespace screens
