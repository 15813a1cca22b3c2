// The town: the clouds drift by the client's clock.

#include "screens/Registrations.h"
#include "screens/town/ColudItem.h"

namespace screens {

void registerTown(const Registration& r) {
    ColudItem::useClock(&r.clock);
}

}  // namespace screens
