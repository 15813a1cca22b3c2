#pragma once
// The owner of the steps that a registration declares for a model that is not an owner itself: it lives as long
// as the run, like the models whose steps it holds.

#include "base/Owner.h"
#include "base/Run.h"

namespace screens {

class RegistrationOwner : public base::Singleton<RegistrationOwner>, public base::Owner {
    friend base::Singleton<RegistrationOwner>;
    RegistrationOwner() = default;
};

}  // namespace screens
