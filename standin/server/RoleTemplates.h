#pragma once
// The templates that new roles start from, standin/roles/<name>.json, built into the server. A template is
// {"snapshot": <role_info_rsp in protobuf's JSON form>, "state": <the server's own counters>}.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server/role/Role.h"

namespace standin {

// name -> JSON text, for every file of standin/roles.
const std::map<std::string, std::string_view>& roleTemplateTexts();

std::vector<std::string> roleTemplateNames();

// A new role of the template at server time now. Throws std::runtime_error for an unknown or broken template.
Role makeRole(RoleKey key, const std::string& templateName, std::int64_t now);

}  // namespace standin
