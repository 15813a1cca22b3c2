#include "standin/server/RoleTemplates.h"

#include <google/protobuf/util/json_util.h>

#include <stdexcept>

namespace standin {

namespace {
// The gift packs' base ids of the sample tables.
constexpr std::int32_t kFirstGiftId = 50000;
constexpr std::int32_t kLastGiftId = 59999;
}  // namespace

std::vector<std::string> roleTemplateNames() {
    std::vector<std::string> names;
    for (const auto& [name, text] : roleTemplateTexts())
        names.push_back(name);
    return names;
}

Role makeRole(RoleKey key, const std::string& templateName, std::int64_t now) {
    const auto& texts = roleTemplateTexts();
    const auto found = texts.find(templateName);
    if (found == texts.end()) throw std::runtime_error("no role template named \"" + templateName + "\"");
    const nlohmann::json document = nlohmann::json::parse(found->second, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("the role template " + templateName + " is not JSON");

    Role role;
    role.key = key;
    nlohmann::json snapshot = document.value("snapshot", nlohmann::json::object());
    if (!snapshot.is_object())
        throw std::runtime_error("the role template " + templateName + "'s snapshot is no object");
    // The parser insists on the response's required result code, which a template has no reason to state.
    snapshot["ret"] = 0;
    const auto status = google::protobuf::util::JsonStringToMessage(snapshot.dump(), &role.snapshot);
    if (!status.ok())
        throw std::runtime_error("the role template " + templateName +
                                 " has a bad snapshot: " + std::string(status.message()));
    role.state = document.value("state", nlohmann::json::object());
    if (!role.state.is_object())
        throw std::runtime_error("the role template " + templateName + "'s state is no object");

    // What only the moment of creation can say.
    role.snapshot.mutable_base_info()->mutable_base()->set_acct_id(std::to_string(key.account));
    role.snapshot.mutable_physical_info()->set_last_time(static_cast<std::int32_t>(now));
    role.snapshot.mutable_base_info()->mutable_assets()->CopyFrom(role.fullAssets());
    for (auto& hero : *role.snapshot.mutable_hero_info()->mutable_heros())
        nameOutfitSlots(hero);
    nameTeamPositions(role.snapshot);
    // Gift packs that the template does not date were made with the role.
    for (auto& item : *role.snapshot.mutable_bag_info()->mutable_items())
        if (!item.has_create_time() && item.base_id() >= kFirstGiftId && item.base_id() <= kLastGiftId)
            item.set_create_time(static_cast<std::int32_t>(now));
    role.state["created"] = now;
    return role;
}

}  // namespace standin
