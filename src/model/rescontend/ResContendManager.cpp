#include "model/rescontend/ResContendManager.h"

namespace model {

GuardData* ResContendManager::getGuardData(int id) {
    auto it = _guards.find(id);
    return it == _guards.end() ? nullptr : &it->second;
}

}  // namespace model
