/*
 * Loads the session's role on first use and keeps it for later calls in the same request. Ext
 * changes for the requester gather here, while those for other roles go through the core's roles.
 */
#include "standin/server/Request.h"

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/RoleTemplates.h"
#include "standin/server/role/Energy.h"

namespace standin {

Request::Request(Core& core, const common::net::Frame& frame, int connectionZone, std::optional<Session> session)
    : _core(core), _frame(frame), _connectionZone(connectionZone), _session(session) {}

std::int64_t Request::now() const {
    return _core.now();
}

void* Request::sharedState(std::type_index type) {
    return _core.sharedState(type);
}

base::Random& Request::random() {
    return _core.random;
}

Role& Request::role() {
    if (_role) return *_role;
    if (!_session) throw Refused(pb::msg_ret::err_zone_role_not_login);
    const RoleKey key{_session->account, _session->zone};
    _role = _core.roles.load(key);
    if (!_role) throw Refused(pb::msg_ret::err_zone_role_data_load_failed);
    // _role is already set, so a step that calls role() gets this same role instead of loading it
    // again. The steps run last and see the role after its reset and energy gain.
    _core.applyDailyReset(*this, *_role);
    regenerateEnergy(_core.tables, *_role, now());
    for (const RoleLoaded& step : Registry::instance().roleLoadedSteps())
        step(*this, *_role);
    return *_role;
}

void Request::attach(const pb::ext_info& ext) {
    mergeExt(_ext, ext);
    _hasExt = true;
}

void Request::attachTo(RoleKey key, const pb::ext_info& ext) {
    // Without a session no key can match, so the changes go to the core's roles.
    if (_session && key == RoleKey{_session->account, _session->zone}) {
        attach(ext);
        return;
    }
    _core.roles.attach(key, ext);
}

}  // namespace standin
