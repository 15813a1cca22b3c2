// The player's own role choices: gender, name and avatar, and the record of feature unlocks.

#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/rescontend/ResContend.h"
#include "standin/server/role/Names.h"

namespace standin {

namespace {

// What role_change_sexname_req changes.
constexpr int kChangeName = 1;
constexpr int kChangeGender = 2;
constexpr int kChangeFace = 3;
constexpr int kFemale = 0;
constexpr int kMale = 1;
// A name measures at most this much, a wide (multi-byte) character counting two, as the naming window measures.
constexpr int kLongestNameMeasure = 12;

// The scan compares base_id, so an id matches whichever copy or level of that hero the role has;
// with no heroes the answer is false.
bool ownsHeroOf(const Role& role, int baseId) {
    for (const auto& hero : role.snapshot.hero_info().heros())
        if (hero.base_id() == baseId) return true;
    return false;
}

// One request changes one thing, picked by type. Gender and name can each be changed once: s_sex
// or s_name is set to 1 along with the new value, and a later request finds it set. The face has
// no such flag and may change again and again. Every check comes before the first write of its
// case, so a refusal leaves the role as it was.
pb::role_change_sexname_rsp changeSexName(Request& request, Role& role, const pb::role_change_sexname_req& message) {
    auto& base = *role.snapshot.mutable_base_info();
    pb::role_change_sexname_rsp response;
    response.set_type(message.type());
    // A refusal carries the type, already set above, and the error code, but none of the role's
    // current values.
    const auto refuse = [&](int code) {
        response.set_ret(code);
        return response;
    };
    switch (message.type()) {
        case kChangeGender:
            if (base.s_sex() == 1) return refuse(pb::msg_ret::err_change_namesex_have_flag);
            if (message.sex() != kFemale && message.sex() != kMale) return refuse(pb::msg_ret::err_cfg_illegal);
            base.mutable_base()->set_sex(message.sex());
            base.set_s_sex(1);
            break;
        case kChangeName:
            if (base.s_name() == 1) return refuse(pb::msg_ret::err_change_namesex_have_flag);
            // Six three-byte characters measure 12 and pass; one more ASCII letter makes 13 and is
            // refused. An empty name gets the same size error.
            if (message.name().empty() || nameMeasure(message.name()) > kLongestNameMeasure)
                return refuse(pb::msg_ret::err_change_namesex_size);
            if (holdsSensitiveWord(request, message.name())) return refuse(pb::msg_ret::err_change_namesex_is_keyword);
            base.mutable_base()->set_name(message.name());
            base.set_s_name(1);
            break;
        case kChangeFace:
            if (message.face_id() <= 0) return refuse(pb::msg_ret::err_cfg_illegal);
            // A head is the head of a hero that the role owns.
            if (!ownsHeroOf(role, message.face_id())) return refuse(pb::msg_ret::err_hero_not_found);
            base.mutable_base()->set_face_id(message.face_id());
            break;
        default:
            return refuse(pb::msg_ret::err_cfg_illegal);
    }
    // All three values go back whichever one was changed, read from the role after the write.
    response.set_sex(base.base().sex());
    response.set_name(base.base().name());
    response.set_face_id(base.base().face_id());
    return response;
}

// Repeating an activation is harmless: an id already in the list is not added again, and the reply
// is the same as the first time.
pb::role_activate_rsp activate(Request& request, const pb::role_activate_req& message) {
    auto& base = *request.role().snapshot.mutable_base_info();
    pb::role_activate_rsp response;
    if (message.activate_id() <= 0) {
        response.set_ret(pb::msg_ret::err_cfg_illegal);
        return response;
    }
    bool known = false;
    for (const auto& done : base.activate())
        known = known || done.activate_id() == message.activate_id();
    if (!known) base.add_activate()->set_activate_id(message.activate_id());
    // This runs even for an id that was already recorded, and after the id is added, so the call
    // works on a role that holds it.
    openResDungeons(request, request.role());
    return response;
}

const Handlers characterHandlers([](Registry& r) {
    r.on(changeSexName);
    r.on(activate);
});

}  // namespace

}  // namespace standin
