// Whether the device has a network. The desktop form looks at the network interfaces afresh at
// every question; tests and the headless driver's --offline use a fixed answer.
#pragma once

#include <string>
#include <vector>

namespace gh {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability Current() const = 0;
};

class FixedReachability : public Reachability {
 public:
  explicit FixedReachability(
      NetworkReachability r = NetworkReachability::ReachableViaLocalAreaNetwork)
      : reachability(r) {}
  NetworkReachability Current() const override { return reachability; }
  NetworkReachability reachability;
};

// One entry of the system's interface list: one address of one interface.
struct InterfaceAddress {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool hasIpAddress = false;  // an IPv4 or IPv6 address (not a link-layer one)
};

// Online when an interface other than loopback is up and has an address.
NetworkReachability ReachabilityOf(const std::vector<InterfaceAddress>& interfaces);

// The interfaces through getifaddrs, read at every call.
class InterfaceReachability : public Reachability {
 public:
  NetworkReachability Current() const override;
};

}  // namespace gh
