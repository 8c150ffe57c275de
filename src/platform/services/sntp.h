// A Simple Network Time Protocol client (RFC 4330): one request to a time server over UDP and
// the checks a client makes on the reply. The query blocks, so it runs off the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace gh {

class TimeSources;

inline constexpr size_t kSntpPacketSize = 48;
using SntpPacket = std::array<uint8_t, kSntpPacketSize>;

// NTP's 64-bit timestamps (seconds since 1900 and a binary fraction) to and from UTC ticks.
// Stamps whose seconds have the top bit clear are read as after February 2036 (RFC 4330,
// section 3).
uint64_t NtpStampFromUtcTicks(int64_t utcTicks);
int64_t UtcTicksFromNtpStamp(uint64_t stamp);

// A client request (version 4, client mode) carrying `transmitStamp`.
SntpPacket MakeSntpRequest(uint64_t transmitStamp);

struct SntpReply {
  int64_t receiveUtcTicks = 0;   // when the server received the request
  int64_t transmitUtcTicks = 0;  // when it sent the reply
};
// The server's two times, or nothing when the bytes are no usable answer to the request that
// carried `requestStamp`: too short, not from a server, an unknown version, a kiss-o'-death or
// an unsynchronised server, no transmit time, or an originate time that is not ours.
std::optional<SntpReply> ReadSntpReply(std::span<const uint8_t> bytes, uint64_t requestStamp);

// The system clock's error (what to add to it), from the request sent at `sentUtcTicks` and the
// reply received at `receivedUtcTicks`, both read on the system clock.
int64_t SntpClockOffsetTicks(int64_t sentUtcTicks, const SntpReply& reply,
                             int64_t receivedUtcTicks);

struct SntpTime {
  int64_t utcTicks = 0;   // the true UTC time ...
  int64_t bootTicks = 0;  // ... at this reading of the boot-time clock
};
// Asks `host`:`port` for the time and waits at most `timeoutSeconds` for a usable answer.
// Nothing (with `error` filled) when none came.
std::optional<SntpTime> QuerySntp(const std::string& host, uint16_t port, double timeoutSeconds,
                                  TimeSources& clocks, std::string* error = nullptr);

}  // namespace gh
