#include "standin/server/vip/VipPrivileges.h"

#include "standin/server/Tables.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

const tbl::ziv_vip_data_ziv_vip_privilege_unit& vipPrivileges(Tables& tables, const Role& role) {
    const int level = static_cast<int>(role.snapshot.base_info().vip().lev());
    const auto& rows = tables.get<tbl::ziv_vip_data>().vip_privilege_rows();
    // The last row of a level wins, as the client's map of them does.
    const tbl::ziv_vip_data_ziv_vip_privilege_unit* found = nullptr;
    for (const auto& row : rows)
        if (row.lev() == level) found = &row;
    return found ? *found : tbl::ziv_vip_data_ziv_vip_privilege_unit::default_instance();
}

}  // namespace standin
