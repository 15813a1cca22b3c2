#pragma once
// A role's VIP privileges, read from the VIP table (ziv_vip_data) at the role's VIP level.

namespace tbl {
class ziv_vip_data_ziv_vip_privilege_unit;
}

namespace standin {

class Role;
class Tables;

// The privilege row of the role's VIP level; an empty row (every allowance 0) when the table has none.
const tbl::ziv_vip_data_ziv_vip_privilege_unit& vipPrivileges(Tables& tables, const Role& role);

}  // namespace standin
