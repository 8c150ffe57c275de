// A side's list of units reads, at every moment, as the list with each unit taken out at the
// moment it was: in order, with destroyed units' entries left as they are.
#include "game/managers/unit_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "game/controllers/unit_controller.h"

namespace gh {
namespace {

// Plays a script on a UnitList and on a plain vector whose entries are erased at once, and
// compares what each read gives. Words: "a" a new unit joins; "rN" unit N is taken out; "dN"
// unit N's object is destroyed; "f" a frame ends (destroyed objects go); "?" read; "c" clear;
// "e" erase the entries that read empty; "i" read by walking the list.
void Play(const std::string& script) {
  SCOPED_TRACE(script);
  Scene scene;
  std::vector<UnitController*> units;
  UnitList list;
  std::vector<Ref<UnitController>> expected;
  auto same = [&](const char* how) {
    ASSERT_EQ(list.size(), expected.size()) << how;
    EXPECT_EQ(list.empty(), expected.empty());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i].get(), expected[i].get()) << i;
    if (!expected.empty()) {
      EXPECT_EQ(list.back().get(), expected.back().get());
    }
  };
  std::istringstream words(script);
  for (std::string w; words >> w;) {
    const size_t n = w.size() > 1 ? std::stoul(w.substr(1)) : 0;
    switch (w[0]) {
      case 'a': {
        GameObject& o = scene.CreateObject("u" + std::to_string(units.size()));
        o.SetActive(false);  // a bare controller: it only has to be there
        units.push_back(&o.AddComponent<UnitController>());
        list.push_back(units.back());
        expected.push_back(units.back());
        break;
      }
      case 'r':
        list.Remove(units[n]);
        std::erase_if(expected, [&](const auto& e) { return e == units[n]; });
        break;
      case 'd':
        scene.Destroy(units[n]->gameObject());
        break;
      case 'f':
        scene.Frame(0.02f);
        break;
      case '?':
        same("read");
        break;
      case 'c':
        list.clear();
        expected.clear();
        break;
      case 'e':
        list.EraseIf([](const auto& e) { return !e; });
        std::erase_if(expected, [](const auto& e) { return !e; });
        break;
      case 'i': {
        std::vector<UnitController*> seen, want;
        for (const auto& e : list) seen.push_back(e.get());
        for (const auto& e : expected) want.push_back(e.get());
        EXPECT_EQ(seen, want);
        break;
      }
      default:
        FAIL() << "no word " << w;
    }
  }
  same("at the end");
}

TEST(UnitList, ReadsAsTheListWithEachUnitTakenOutAtOnce) {
  for (const char* script : {
           "? a ? r0 ?",                                // the only one
           "a a a a a r0 ? r4 ? r2 ?",                  // first, last, middle
           "a a a a a a a a r5 r1 r6 r2 ? a a r8 ? i",  // many out of order, then newcomers
           "a a a r1 r1 ? r1 ?",                        // taken out again: nothing more goes
           "a a a a r3 r2 r1 r0 ?",                     // all, back to front
           "a a a a d1 f ? r1 ? r2 ? e ?",              // a destroyed unit's entry stays
           "a a a d1 r1 ? f ?",                         // destroyed and taken out, one frame
           "a a a a r2 f a a ? r0 f a ?",               // taken out, gone, a newcomer after
           "a a a r0 c ? a a r4 ? r3 ?",                // cleared with removals pending
           "a a a a a a r3 i r1 r4 e ? a r6 i",         // reads between, erasing in between
           "a a a a a r0 r1 r2 r3 r4 ? a ?",            // all at once, then one more
       })
    Play(script);
}

}  // namespace
}  // namespace gh
