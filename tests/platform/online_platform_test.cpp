// The system language from locale names (and from the environment through SDL), and the network
// reachability from the interface list.
#include <gtest/gtest.h>

#include "scoped_env.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/sdl_system_language.h"
#include "platform/services/reachability.h"
#include "platform/services/system_language.h"

namespace gh {
namespace {

// Checks language detection and reachability mostly through tables, each row naming an input and
// the answer expected. Locale names go straight to LanguageFromLocaleName, then a smaller set goes
// through the LANG variable and SDL to cover the whole path. Reachability is worked out from
// made-up interface lists, so the machine's real network plays no part.
TEST(SystemLanguage, TellsTheLanguagesApartAndTheTwoChineseScripts) {
  using L = SystemLanguage;
  struct Row {
    const char* name;
    L language;
  };
  // Case, separator and encoding suffix make no difference. For Chinese a script outranks a
  // region: zh_HK is Traditional, yet zh-Hans-HK is Simplified. With neither, zh stays plain
  // Chinese.
  const Row rows[] = {
      {"en_US.UTF-8", L::English},
      {"C", L::English},
      {"C.UTF-8", L::English},
      {"POSIX", L::English},
      {"", L::English},
      {"ko", L::Korean},
      {"ko_KR.UTF-8", L::Korean},
      {"ja-JP", L::Japanese},
      {"zh", L::Chinese},
      {"zh-Hans", L::ChineseSimplified},
      {"zh-CN", L::ChineseSimplified},
      {"zh_CN.GB2312", L::ChineseSimplified},
      {"zh_SG", L::ChineseSimplified},
      {"zh-Hant", L::ChineseTraditional},
      {"zh-TW", L::ChineseTraditional},
      {"zh_TW.UTF-8", L::ChineseTraditional},
      {"zh_HK", L::ChineseTraditional},
      {"zh-Hans-HK", L::ChineseSimplified},
      {"zh-Hant-CN", L::ChineseTraditional},
      {"ZH_tw", L::ChineseTraditional},
      {"de_DE@euro", L::Other},
      {"fr", L::Other},
  };
  for (const Row& r : rows) EXPECT_EQ(LanguageFromLocaleName(r.name), r.language) << r.name;
}

using testing::ScopedEnv;

TEST(SdlSystemLanguage, ReadsTheEnvironmentsLocale) {
  // These variables can also name a locale, so they are cleared to leave LANG alone to decide.
  ScopedEnv noList("LANGUAGE", nullptr);
  ScopedEnv noAll("LC_ALL", nullptr);
  ScopedEnv noMessages("LC_MESSAGES", nullptr);
  struct Row {
    const char* lang;
    SystemLanguage language;
  };
  const Row rows[] = {{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                      {"ja_JP.UTF-8", SystemLanguage::Japanese},
                      {"C.UTF-8", SystemLanguage::English},
                      {nullptr, SystemLanguage::English}};
  for (const Row& r : rows) {
    ScopedEnv lang("LANG", r.lang);
    // A new object for each row, made after LANG is set, so no answer can carry over from the row
    // before.
    EXPECT_EQ(sdl::SdlSystemLanguage().Current(), r.language) << (r.lang ? r.lang : "no LANG");
  }
}

TEST(Reachability, OnlineOnlyThroughAnInterfaceOtherThanLoopbackThatIsUpWithAnAddress) {
  using R = NetworkReachability;
  struct Row {
    const char* name;
    std::vector<InterfaceAddress> interfaces;
    R reachability;
  };
  // The flags after the name say whether it is up, is loopback and has an address. Each entry but
  // the good one fails on a single flag.
  const InterfaceAddress lo{"lo", true, true, true};
  const InterfaceAddress ethUp{"eth0", true, false, true};
  const InterfaceAddress ethDown{"eth0", false, false, true};
  const InterfaceAddress ethLinkOnly{"eth0", true, false, false};  // a link-layer entry only
  // One good entry is enough: in the last row eth0 appears twice, and its link-layer entry does
  // not spoil the one with an address.
  const Row rows[] = {
      {"nothing", {}, R::NotReachable},
      {"loopback only", {lo}, R::NotReachable},
      {"cable pulled", {lo, ethDown}, R::NotReachable},
      {"up without an address", {lo, ethLinkOnly}, R::NotReachable},
      {"up with an address", {lo, ethLinkOnly, ethUp}, R::ReachableViaLocalAreaNetwork},
  };
  for (const Row& r : rows) EXPECT_EQ(ReachabilityOf(r.interfaces), r.reachability) << r.name;
}

}  // namespace
}  // namespace gh
