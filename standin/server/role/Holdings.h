#pragma once
// The holdings push (role_transform_info_rsp): the role's heroes, worn gear, team, balances and whole bag, which
// the client takes in place of what it holds. Handlers that change several holdings at once send it.

namespace standin {

class Request;

void pushHoldings(Request& request);

}  // namespace standin
