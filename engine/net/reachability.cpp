/*
 * Answers from the override when one is set, and otherwise walks the system's interface list until
 * one fits.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace eng {
namespace {

std::optional<NetworkReachability> overridden;

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface can be listed without an address, so this must come before the family is
        // read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

NetworkReachability InternetReachability() {
    if (overridden) return *overridden;
    // The system's answer does not tell carrier networks apart; that value can only come from an
    // override.
    return AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void OverrideReachability(std::optional<NetworkReachability> answer) { overridden = answer; }

}  // namespace eng
