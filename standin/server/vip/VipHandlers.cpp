// The VIP window on the stand-in server: the role's VIP level and experience with the level gifts it has claimed,
// and the claim of one level's gift. Claims are kept in the role's state, by level.

#include <string>

#include "protocol/error_code.pb.h"
#include "protocol/vip.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/role/RoleState.h"
#include "tables/ziv_vip_data.pb.h"

namespace standin {

namespace {

// The key in the role's state of an object that maps a level, as decimal text, to the id of the
// gift claimed for it.
constexpr const char* kVipState = "vip_gifts";

nlohmann::json& claimsOf(Role& role) {
    return objectAt(role.state, kVipState);
}

void listClaims(Role& role, google::protobuf::RepeatedPtrField<pb::package_lists>& into) {
    // Keys come in text order, so level 10 is listed before level 2. stoi throws on a key that is
    // no number; claimVipGift writes only levels.
    for (const auto& [level, gift] : claimsOf(role).items()) {
        auto& entry = *into.Add();
        entry.set_lev(static_cast<std::uint32_t>(std::stoi(level)));
        entry.set_id(gift.get<std::uint32_t>());
    }
}

pb::get_vip_entrance_rsp vipEntrance(Request&, Role& role, const pb::get_vip_entrance_req& /*message*/) {
    pb::get_vip_entrance_rsp response;
    const auto& vip = role.snapshot.base_info().vip();
    response.set_lev(vip.lev());
    response.set_exp(vip.exp());
    listClaims(role, *response.mutable_id());
    return response;
}

// The client names the gift, not the level, so the level is looked up from it. All checks come
// before the first item is given.
pb::get_vip_package_id_rsp claimVipGift(Request& request, Role& role, const pb::get_vip_package_id_req& message) {
    const auto& table = request.core().tables.get<tbl::ziv_vip_data>();
    const tbl::ziv_vip_data_ziv_vip_privilege_unit* level = nullptr;
    // Level 0 has no gift to claim. If several levels share a gift id, the last row is taken.
    for (const auto& row : table.vip_privilege_rows())
        if (row.lev() > 0 && row.gift_id() == static_cast<int>(message.id())) level = &row;
    if (!level) throw Refused(pb::msg_ret::err_cfg_illegal);
    // Any level up to the role's own can be claimed, in any order. A level not reached and a gift
    // already claimed get the same code.
    if (static_cast<int>(role.snapshot.base_info().vip().lev()) < level->lev())
        throw Refused(pb::msg_ret::err_illegal_target);
    auto& claims = claimsOf(role);
    const std::string key = std::to_string(level->lev());
    if (claims.contains(key)) throw Refused(pb::msg_ret::err_illegal_target);
    pb::get_vip_package_id_rsp response;
    // A gift may span several rows, one item each, and all of them are given.
    for (const auto& row : table.vip_gift_rows()) {
        if (row.gift_id() != level->gift_id()) continue;
        for (auto& item : giveItems(request, role, row.base_id(), row.num()))
            *response.add_items() = std::move(item);
    }
    claims[key] = level->gift_id();
    // Only the new claim is told here; vipEntrance lists them all.
    auto& first = *response.add_id();
    first.set_lev(static_cast<std::uint32_t>(level->lev()));
    first.set_id(static_cast<std::uint32_t>(level->gift_id()));
    *response.mutable_assets() = role.fullAssets();
    return response;
}

const Handlers vipHandlers([](Registry& r) {
    r.on(vipEntrance);
    r.on(claimVipGift);
});

}  // namespace

}  // namespace standin
