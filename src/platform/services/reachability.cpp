/*
 * Answers whether the device is online by listing the system's interface addresses and looking for
 * one usable entry. No packet is sent, so a positive answer does not prove that the internet can
 * be reached.
 */
#include "platform/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>

namespace gh {

namespace {

struct IfaddrsFree {
  void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

std::vector<InterfaceAddress> ReadInterfaces() {
  ifaddrs* raw = nullptr;
  // A failed read gives an empty list, which ReachabilityOf turns into NotReachable.
  if (getifaddrs(&raw) != 0) return {};
  std::unique_ptr<ifaddrs, IfaddrsFree> list(raw);
  std::vector<InterfaceAddress> out;
  for (const ifaddrs* a = list.get(); a; a = a->ifa_next) {
    InterfaceAddress entry;
    entry.name = a->ifa_name ? a->ifa_name : "";
    entry.up = (a->ifa_flags & IFF_UP) != 0;
    entry.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
    // An interface can be listed without an address, so the null check must come before the family
    // is read.
    const int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
    entry.hasIpAddress = family == AF_INET || family == AF_INET6;
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

NetworkReachability ReachabilityOf(const std::vector<InterfaceAddress>& interfaces) {
  for (const InterfaceAddress& i : interfaces)
    if (i.up && !i.loopback && i.hasIpAddress)
      return NetworkReachability::ReachableViaLocalAreaNetwork;
  return NetworkReachability::NotReachable;
}

NetworkReachability InterfaceReachability::Current() const {
  return ReachabilityOf(ReadInterfaces());
}

}  // namespace gh
