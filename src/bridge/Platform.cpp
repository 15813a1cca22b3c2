#include "bridge/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace bridge {

NetworkState currentNetworkState() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkState::Disconnect;
    NetworkState state = NetworkState::Disconnect;
    for (const ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP)) continue;
        const int family = it->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            state = NetworkState::Wifi;
            break;
        }
    }
    freeifaddrs(list);
    return state;
}

}  // namespace bridge
