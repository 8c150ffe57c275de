/*
 * Asks a time server for the time over UDP and ties the answer to the boot-time clock. QuerySntp
 * resolves the host and hands each address to Exchange, which sends one request and waits until a
 * reply passes ReadSntpReply. The request's transmit stamp links the two: the server echoes it,
 * and only a reply carrying it counts. Waiting is measured on the boot clock, so setting the
 * system clock does not move the deadline.
 */
#include "platform/services/sntp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/date_time.h"
#include "platform/services/time_sources.h"

namespace gh {

namespace {

// 1900-01-01 00:00:00, where NTP counts from.
constexpr int64_t kNtpEpochTicks = 599'266'080'000'000'000;
// The 32-bit seconds field wraps after this many seconds, about 136 years.
constexpr int64_t kNtpEraSeconds = int64_t(1) << 32;

constexpr uint8_t kVersion = 4;
constexpr uint8_t kModeClient = 3;
constexpr uint8_t kModeServer = 4;
constexpr uint8_t kLeapAlarm = 3;  // the server's clock is not synchronised

uint64_t ReadStamp(std::span<const uint8_t> b, size_t at) {
  uint64_t v = 0;
  for (size_t i = 0; i < 8; ++i) v = (v << 8) | b[at + i];
  return v;
}

void WriteStamp(SntpPacket& p, size_t at, uint64_t v) {
  // Most significant byte first, as ReadStamp expects: the lowest byte of v lands at p[at + 7].
  for (size_t i = 0; i < 8; ++i) p[at + 7 - i] = uint8_t(v >> (8 * i));
}

// The packet's fields (RFC 4330, section 4).
constexpr size_t kOriginateAt = 24;
constexpr size_t kReceiveAt = 32;
constexpr size_t kTransmitAt = 40;

struct AddrInfoDeleter {
  void operator()(addrinfo* a) const { freeaddrinfo(a); }
};

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// One exchange with one address; nothing when no usable answer came by `deadline`.
std::optional<SntpTime> Exchange(const addrinfo& a, int64_t deadlineBoot, TimeSources& clocks,
                                 std::string* error) {
  Socket s(::socket(a.ai_family, a.ai_socktype | SOCK_CLOEXEC, a.ai_protocol));
  if (s.fd() < 0) {
    SetError(error, std::string("socket: ") + std::strerror(errno));
    return std::nullopt;
  }
  // Connected, so the kernel passes on datagrams from the server's address only.
  if (::connect(s.fd(), a.ai_addr, a.ai_addrlen) != 0) {
    SetError(error, std::string("connect: ") + std::strerror(errno));
    return std::nullopt;
  }
  // Read just before sending, since any delay between this reading and the send would count as
  // travel time.
  const int64_t sent = clocks.UtcTicks();
  const uint64_t stamp = NtpStampFromUtcTicks(sent);
  const SntpPacket request = MakeSntpRequest(stamp);
  if (::send(s.fd(), request.data(), request.size(), 0) != ssize_t(request.size())) {
    SetError(error, std::string("send: ") + std::strerror(errno));
    return std::nullopt;
  }
  for (;;) {
    // Worked out afresh on each pass, so interruptions and stray datagrams cannot extend the wait.
    const int64_t left = deadlineBoot - clocks.BootTicks();
    if (left <= 0) {
      SetError(error, "no answer in time");
      return std::nullopt;
    }
    pollfd p{s.fd(), POLLIN, 0};
    // The added 1 rounds up: with less than a millisecond left, poll would otherwise get 0 and
    // return at once.
    const int ms = int(std::min<int64_t>(left / kTicksPerMillisecond + 1, 60'000));
    const int ready = ::poll(&p, 1, ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      SetError(error,
               ready == 0 ? "no answer in time" : std::string("poll: ") + std::strerror(errno));
      return std::nullopt;
    }
    uint8_t buf[512];
    const ssize_t n = ::recv(s.fd(), buf, sizeof buf, 0);
    const int64_t received = clocks.UtcTicks();
    // Read right beside the UTC reading, because the result states that both belong to the same
    // moment.
    const int64_t receivedBoot = clocks.BootTicks();
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      SetError(error, std::string("recv: ") + std::strerror(errno));
      return std::nullopt;
    }
    auto reply = ReadSntpReply(std::span<const uint8_t>(buf, size_t(n)), stamp);
    if (!reply) continue;  // not an answer to this request: keep waiting
    return SntpTime{received + SntpClockOffsetTicks(sent, *reply, received), receivedBoot};
  }
}

}  // namespace

uint64_t NtpStampFromUtcTicks(int64_t utcTicks) {
  const int64_t since = utcTicks - kNtpEpochTicks;
  int64_t seconds = since / kTicksPerSecond;
  int64_t fraction = since % kTicksPerSecond;
  // Division truncates toward zero, so a time before 1900 leaves a negative remainder. One tick
  // before the epoch becomes second -1 plus a fraction of kTicksPerSecond - 1.
  if (fraction < 0) {
    fraction += kTicksPerSecond;
    --seconds;
  }
  // The fraction is scaled to units of 2^-32 second, so half a second becomes 0x80000000.
  const uint64_t frac32 = (uint64_t(fraction) << 32) / uint64_t(kTicksPerSecond);
  // The shift drops seconds above 32 bits, and with them the era: 2^32 + 5 is stored as 5, which
  // UtcTicksFromNtpStamp restores to 2^32 + 5.
  return (uint64_t(seconds) << 32) | (frac32 & 0xFFFFFFFFu);
}

int64_t UtcTicksFromNtpStamp(uint64_t stamp) {
  int64_t seconds = int64_t(stamp >> 32);
  if (!(seconds & 0x80000000)) seconds += kNtpEraSeconds;  // era 1: from 2036-02-07 on
  const uint64_t frac32 = stamp & 0xFFFFFFFFu;
  // Rounded to the nearest tick.
  const int64_t fraction =
      int64_t((frac32 * uint64_t(kTicksPerSecond) + (uint64_t(1) << 31)) >> 32);
  return kNtpEpochTicks + seconds * kTicksPerSecond + fraction;
}

SntpPacket MakeSntpRequest(uint64_t transmitStamp) {
  SntpPacket p{};
  p[0] = uint8_t((0 << 6) | (kVersion << 3) | kModeClient);
  WriteStamp(p, kTransmitAt, transmitStamp);
  return p;
}

std::optional<SntpReply> ReadSntpReply(std::span<const uint8_t> b, uint64_t requestStamp) {
  // Must come first, since the transmit stamp read below ends at byte 47.
  if (b.size() < kSntpPacketSize) return std::nullopt;
  const uint8_t leap = b[0] >> 6;
  const uint8_t version = (b[0] >> 3) & 7;
  const uint8_t mode = b[0] & 7;
  const uint8_t stratum = b[1];
  if (mode != kModeServer || version < 3 || version > 4) return std::nullopt;
  // Stratum 0 marks a kiss-o'-death, and values above 15 are no synchronised server.
  if (leap == kLeapAlarm || stratum == 0 || stratum > 15) return std::nullopt;
  if (ReadStamp(b, kOriginateAt) != requestStamp) return std::nullopt;
  const uint64_t transmit = ReadStamp(b, kTransmitAt);
  if (transmit == 0) return std::nullopt;
  return SntpReply{UtcTicksFromNtpStamp(ReadStamp(b, kReceiveAt)), UtcTicksFromNtpStamp(transmit)};
}

int64_t SntpClockOffsetTicks(int64_t sent, const SntpReply& r, int64_t received) {
  // ((T2 - T1) + (T3 - T4)) / 2, halved first so that no sum can overflow.
  return (r.receiveUtcTicks - sent) / 2 + (r.transmitUtcTicks - received) / 2;
}

std::optional<SntpTime> QuerySntp(const std::string& host, uint16_t port, double timeoutSeconds,
                                  TimeSources& clocks, std::string* error) {
  // One deadline covers all addresses and is set before the name lookup, so a slow lookup shortens
  // the wait for replies.
  const int64_t deadline =
      clocks.BootTicks() + int64_t(std::llround(timeoutSeconds * double(kTicksPerSecond)));
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
    SetError(error, host + ": " + gai_strerror(rc));
    return std::nullopt;
  }
  std::unique_ptr<addrinfo, AddrInfoDeleter> list(found);
  // The first usable answer wins. A failed earlier address may already have filled `error`, so
  // callers should judge success by the returned value.
  for (const addrinfo* a = list.get(); a; a = a->ai_next)
    if (auto t = Exchange(*a, deadline, clocks, error)) return t;
  return std::nullopt;
}

}  // namespace gh
