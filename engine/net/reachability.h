#pragma once
// Whether the machine can reach a network at all: some interface other than loopback is up and
// has an address. Tests set the answer.
#include <optional>

namespace eng {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

NetworkReachability InternetReachability();
// nullopt: ask the system again.
void OverrideReachability(std::optional<NetworkReachability> answer);

}  // namespace eng
