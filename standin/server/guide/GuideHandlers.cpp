// The guide's records: main steps done and stories or battle tutorials played. Each id of the guide's table is
// kept once in the role's snapshot (`guide`, `plot`), which the next login brings back to the client.

#include <algorithm>

#include "protocol/error_code.pb.h"
#include "protocol/guide.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/role/Role.h"
#include "tables/ziv_guide_data.pb.h"

namespace standin {
namespace {

template <class Rows>
bool listed(const Rows& rows, std::uint32_t id) {
    return std::any_of(rows.begin(), rows.end(), [id](const auto& row) { return row.id() == static_cast<int>(id); });
}

template <class List>
void keepOnce(List& list, std::uint32_t id) {
    const bool known =
        std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.guide_id() == static_cast<int>(id); });
    if (!known) list.Add()->set_guide_id(static_cast<int>(id));
}

pb::guide_info_rsp recordStep(Request& request, const pb::guide_info_rep& message) {
    const auto& guide = request.core().tables.get<tbl::ziv_guide_data>();
    if (!listed(guide.guide_normal_rows(), message.id())) throw Refused(pb::msg_ret::err_cfg_illegal);
    keepOnce(*request.role().snapshot.mutable_base_info()->mutable_guide(), message.id());
    pb::guide_info_rsp response;
    response.set_id(message.id());
    return response;
}

pb::guide_plot_rsp recordPlot(Request& request, const pb::guide_plot_req& message) {
    const auto& guide = request.core().tables.get<tbl::ziv_guide_data>();
    // Stories and battle tutorials share one id space.
    if (!listed(guide.guide_dungeon_rows(), message.id()) && !listed(guide.tutorial_dungeon_rows(), message.id()))
        throw Refused(pb::msg_ret::err_cfg_illegal);
    keepOnce(*request.role().snapshot.mutable_base_info()->mutable_plot(), message.id());
    pb::guide_plot_rsp response;
    response.set_id(message.id());
    return response;
}

const Handlers guideHandlers([](Registry& r) {
    r.on(recordStep);
    r.on(recordPlot);
});

}  // namespace
}  // namespace standin
