// The desktop's trusted clock and its time-server client: the SNTP packet rules, the server's
// time taken from a responder on the loopback interface, readings that ignore the system clock
// being moved while the game runs, and a restart with the system clock set back.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/date_time.h"
#include "engine/memory_preference_store.h"
#include "platform/services/desktop_trusted_clock.h"
#include "platform/services/sntp.h"
#include "platform/services/time_sources.h"

namespace gh {
namespace {

// Drives the SNTP packet functions directly, then runs the desktop clock on fake time sources
// against a small UDP server thread on the loopback interface. Reply builds the packet for both
// halves: the rejection table spoils a copy of it, and the server sends it back with the request's
// own stamp in it. The clock tests share one set of fake sources and one preference store per
// test, so building a second clock there stands for a restart of the game. Only the last test
// reads the machine's real clocks.
int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s)->Ticks();
}

// --- the packet ---------------------------------------------------------------------------------

TEST(Sntp, StampsCarryTheTimeBothSidesOfTheEraChange) {
  // NTP counts seconds in 32 bits from 1900, and that count wraps to zero at 2036-02-07 06:28:16
  // UTC. Two times lie before the wrap, one exactly on it and one after.
  const int64_t times[] = {Utc(1999, 12, 31, 23, 59, 59), Utc(2024, 2, 29, 12),
                           Utc(2036, 2, 7, 6, 28, 16), Utc(2061, 6, 1)};
  for (int64_t t : times) {
    SCOPED_TRACE(DateTime::FromTicks(t)->ToString());
    // Utc gives whole seconds, so the added ticks put the stamp's fraction to the test too; one
    // tick of rounding is allowed on the way back.
    const int64_t back = UtcTicksFromNtpStamp(NtpStampFromUtcTicks(t + 1234567));
    EXPECT_LE(std::abs(back - (t + 1234567)), 1) << "to the tick";
  }
  EXPECT_EQ(NtpStampFromUtcTicks(Utc(1900, 1, 1)), 0u);
  // The seconds sit in the stamp's upper 32 bits. From 1900 to 1970 there are 70 × 365 + 17 leap
  // days = 25567 days, times 86400 = 2208988800.
  EXPECT_EQ(NtpStampFromUtcTicks(Utc(1970, 1, 1)) >> 32, 2208988800u);
}

SntpPacket Reply(uint64_t originate, uint64_t serverStamp) {
  SntpPacket p{};
  p[0] = (0 << 6) | (4 << 3) | 4;  // no warning, version 4, server
  p[1] = 2;                        // stratum
  // Stamps go out big-endian whatever the host's byte order: i = 0 puts the lowest byte at at + 7.
  auto put = [&p](size_t at, uint64_t v) {
    for (size_t i = 0; i < 8; ++i) p[at + 7 - i] = uint8_t(v >> (8 * i));
  };
  put(24, originate);
  // Receive and transmit stamps are equal, so the server seems to spend no time on the request.
  put(32, serverStamp);
  put(40, serverStamp);
  return p;
}

TEST(Sntp, OnlyAServersAnswerToOurOwnRequestIsTaken) {
  const uint64_t ours = NtpStampFromUtcTicks(Utc(2024, 5, 1));
  const uint64_t server = NtpStampFromUtcTicks(Utc(2024, 5, 1, 0, 0, 30));
  struct Case {
    const char* what;
    std::function<void(SntpPacket&)> change;
    bool taken;
  };
  // Byte 0 packs the leap warning (2 bits), version (3) and mode (3). Flipping a bit of p[31]
  // alters the last byte of the originate stamp at 24 to 31, so it no longer matches the request.
  const Case cases[] = {
      {"a proper answer", [](SntpPacket&) {}, true},
      {"version 3", [](SntpPacket& p) { p[0] = (3 << 3) | 4; }, true},
      {"a client's packet", [](SntpPacket& p) { p[0] = (4 << 3) | 3; }, false},
      {"version 7", [](SntpPacket& p) { p[0] = (7 << 3) | 4; }, false},
      {"an unsynchronised server", [](SntpPacket& p) { p[0] |= 3 << 6; }, false},
      {"a kiss-o'-death", [](SntpPacket& p) { p[1] = 0; }, false},
      {"stratum 16", [](SntpPacket& p) { p[1] = 16; }, false},
      {"someone else's request", [](SntpPacket& p) { p[31] ^= 1; }, false},
      {"no transmit time", [](SntpPacket& p) { std::fill(p.begin() + 40, p.end(), 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so a refusal can come only from that case's change.
    SntpPacket p = Reply(ours, server);
    c.change(p);
    auto reply = ReadSntpReply(p, ours);
    ASSERT_EQ(reply.has_value(), c.taken);
    if (reply) {
      EXPECT_EQ(reply->transmitUtcTicks, Utc(2024, 5, 1, 0, 0, 30));
    }
  }
  SntpPacket p = Reply(ours, server);
  EXPECT_FALSE(ReadSntpReply(std::span<const uint8_t>(p.data(), 47), ours)) << "too short";
}

TEST(Sntp, TheOffsetSplitsTheRoundTrip) {
  // Sent at 10 s, received at 14 s on our clock; the server got it at 102 s and answered at 103 s:
  // our clock is 90.5 s behind.
  const int64_t s = kTicksPerSecond;
  // The mean of the two differences: ((102 − 10) + (103 − 14)) / 2 = (92 + 89) / 2 = 90.5 s.
  EXPECT_EQ(SntpClockOffsetTicks(10 * s, {102 * s, 103 * s}, 14 * s), 90 * s + s / 2);
}

// --- a time server on the loopback interface -----------------------------------------------------

// Answers every request with `serverUtc` until stopped; `answer` false: keeps silent.
class LoopbackTimeServer {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back. The
  // thread starts last, once the socket and port are set.
  LoopbackTimeServer(int64_t serverUtc, bool answer) : utc_(serverUtc), answer_(answer) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Receiving gives up after 20 ms so that Serve gets to look at stop_; without this the
    // destructor's join would hang whenever no packet came.
    timeval tv{0, 20'000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    thread_ = std::thread([this] { Serve(); });
  }
  // The thread must have ended before the socket closes, as it may still be receiving on it.
  ~LoopbackTimeServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  uint16_t port() const { return port_; }
  int requests() const { return requests_; }

 private:
  void Serve() {
    while (!stop_) {
      uint8_t buf[64];
      sockaddr_in from{};
      socklen_t len = sizeof from;
      const ssize_t n =
          ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
      // Also catches the −1 of a receive timeout, which leads back to the stop_ check.
      if (n < 48) continue;
      ++requests_;
      if (!answer_) continue;
      uint64_t theirs = 0;
      // The request's transmit stamp, big-endian at 40 to 47, returns as the reply's originate
      // stamp; ReadSntpReply refuses a reply without that match.
      for (int i = 40; i < 48; ++i) theirs = (theirs << 8) | buf[i];
      const SntpPacket reply = Reply(theirs, NtpStampFromUtcTicks(utc_));
      ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  int64_t utc_;
  bool answer_;
  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

class TrustedClockTest : public ::testing::Test {
 protected:
  // In seconds, and counted on the fake clock: the silent-server test passes exactly this much to
  // reach the fallback.
  static constexpr double kTimeout = 0.5;
  TrustedClockTest() {
    clocks->boot = 5 * kTicksPerHour;
    clocks->utc = Utc(2024, 5, 1, 12);
    clocks->offset = 2 * kTicksPerHour;  // the local zone
  }
  std::unique_ptr<DesktopTrustedClock> Clock(const std::string& server = "", uint16_t port = 123) {
    return std::make_unique<DesktopTrustedClock>(clocks, prefs,
                                                 TrustedClockSettings{server, port, kTimeout});
  }
  // The background query's outcome, waited for without any time limit of the test's own.
  static void AwaitAnswer(DesktopTrustedClock& clock) {
    while (clock.anchor() == DesktopTrustedClock::Anchor::kPending)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Must use the same two hours as the offset set in the constructor.
  static int64_t Local(int64_t utc) { return utc + 2 * kTicksPerHour; }

  std::shared_ptr<FakeTimeSources> clocks = std::make_shared<FakeTimeSources>();
  MemoryPreferenceStore prefs;
};

TEST_F(TrustedClockTest, TakesTheTimeServersTime) {
  const int64_t serverUtc = Utc(2031, 3, 4, 5, 6, 7);
  // Declared before the clock, so it outlives it and is still serving when the clock is destroyed.
  LoopbackTimeServer server(serverUtc, true);
  auto clock = Clock("127.0.0.1", server.port());
  AwaitAnswer(*clock);
  EXPECT_EQ(clock->anchor(), DesktopTrustedClock::Anchor::kTimeServer);
  EXPECT_EQ(clock->Now().Ticks(), Local(serverUtc));
  // The server always sends the same time, so these 90 s can come only from the local sources.
  clocks->Pass(90 * kTicksPerSecond);
  EXPECT_EQ(clock->Now().Ticks(), Local(serverUtc + 90 * kTicksPerSecond));
}

TEST_F(TrustedClockTest, MovingTheSystemClockWhileTheGameRunsChangesNothingItReads) {
  struct Case {
    const char* what;
    int64_t move;
  };
  const Case cases[] = {{"back a day", -kTicksPerDay}, {"forward a week", 7 * kTicksPerDay}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clocks->utc = Utc(2024, 5, 1, 12);
    // Otherwise the first case's last reading, 12:10 UTC, would hold the second case's start above
    // the expected 12:00.
    prefs.DeleteKey(DesktopTrustedClock::kLastReadingKey);
    auto clock = Clock();
    const int64_t start = clock->Now().Ticks();
    EXPECT_EQ(start, Local(Utc(2024, 5, 1, 12)));
    clocks->Pass(10 * kTicksPerMinute);
    // Moves the system time alone, unlike Pass, which stands for time really going by.
    clocks->utc += c.move;
    EXPECT_EQ(clock->Now().Ticks(), start + 10 * kTicksPerMinute);
  }
}

TEST_F(TrustedClockTest, AfterARestartWithTheSystemClockSetBackItReadsNoEarlierThanItsLastReading) {
  int64_t last = 0;
  {
    auto clock = Clock();
    clocks->Pass(3 * kTicksPerHour);
    // 17:00 local on 1 May: 12:00 UTC, three hours played, two hours of zone offset.
    last = clock->Now().Ticks();
  }
  clocks->Pass(kTicksPerMinute);
  clocks->utc -= 2 * kTicksPerDay;
  auto restarted = Clock();
  // The minute that passed while the game was closed is not added: the clock resumes at exactly
  // 17:00 and runs on from there.
  EXPECT_EQ(restarted->Now().Ticks(), last + 0) << "the last reading, kept as the game closed";
  clocks->Pass(kTicksPerMinute);
  EXPECT_EQ(restarted->Now().Ticks(), last + kTicksPerMinute);
}

TEST_F(TrustedClockTest, ATimeServerBehindTheLastReadingCannotMoveItBack) {
  { Clock()->Now(); }
  LoopbackTimeServer server(Utc(2020, 1, 1), true);
  auto clock = Clock("127.0.0.1", server.port());
  AwaitAnswer(*clock);
  // The server's 2020 lies below the kept reading, so the reading stands; no fake time has passed
  // since, hence the exact match.
  EXPECT_EQ(clock->Now().Ticks(), Local(Utc(2024, 5, 1, 12)));
}

TEST_F(TrustedClockTest, WithoutAnAnswerInTimeTheSystemClockServes) {
  LoopbackTimeServer silent(Utc(2031, 1, 1), false);
  auto clock = Clock("127.0.0.1", silent.port());
  const int64_t before = clock->Now().Ticks();
  EXPECT_EQ(before, Local(Utc(2024, 5, 1, 12))) << "the system clock until the server answers";
  EXPECT_EQ(clock->anchor(), DesktopTrustedClock::Anchor::kPending);
  EXPECT_FALSE(prefs.HasKey(DesktopTrustedClock::kLastReadingKey))
      << "nothing is kept before the clock has settled";
  // Half a second equals kTimeout, so the wait counts as over at the limit itself, not just past
  // it.
  clocks->Pass(kTicksPerSecond / 2);
  EXPECT_EQ(clock->anchor(), DesktopTrustedClock::Anchor::kSystemClock);
  EXPECT_EQ(clock->Now().Ticks(), before + kTicksPerSecond / 2);
  EXPECT_TRUE(prefs.HasKey(DesktopTrustedClock::kLastReadingKey));
}

TEST(SystemTimeSources, TheBootClockNeverGoesBackAndTheLocalTimeIsTheSystemsOwn) {
  SystemTimeSources system;
  const int64_t a = system.BootTicks();
  const int64_t b = system.BootTicks();
  // Equality is allowed, since two quick readings may fall on the same tick.
  EXPECT_GE(b, a);
  EXPECT_GT(a, 0);
  const int64_t utc = system.UtcTicks();
  const int64_t local = utc + system.LocalOffsetTicks(utc);
  // Two readings of one clock, the second taken just after the first.
  const int64_t gap = DateTime::Now().Ticks() - local;
  EXPECT_GE(gap, 0);
  EXPECT_LT(gap, 60 * kTicksPerSecond);
}

}  // namespace
}  // namespace gh
