#include "model/guide/GuideDataProxy.h"

namespace model {

std::optional<GuideStep> GuideDataProxy::delMainLocalCacheById(int /*id*/) {
    return std::nullopt;
}

}  // namespace model
