// Callbacks bound to an object and an operation, and the event made of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "game/managers/void_event_handler.h"

namespace gh {
namespace {

using ::testing::ElementsAre;

// A small component writes its name and the called method into a shared list, so the tests can
// read back which bound handlers ran and in what order. One test covers the order of calls and
// removal by equality, the other a handler that outlives its object. The list pointer must be set
// before a handler runs, since both methods write through it.
class Screen : public Behaviour {
 public:
  void Pay() { heard->push_back(name + " pay"); }
  void Refresh() { heard->push_back(name + " refresh"); }
  std::string name;
  std::vector<std::string>* heard = nullptr;
};

TEST(VoidEvent, RunsInSubscriptionOrderAndUnsubscribeRemovesOneRegistration) {
  Scene scene;
  std::vector<std::string> heard;
  Screen& a = scene.CreateObject("A").AddComponent<Screen>();
  Screen& b = scene.CreateObject("B").AddComponent<Screen>();
  a.name = "a", b.name = "b";
  a.heard = b.heard = &heard;

  VoidEvent e;
  e.Subscribe(VoidEventHandler(a, &Screen::Pay));
  e.Subscribe(VoidEventHandler(b, &Screen::Pay));
  e.Subscribe(VoidEventHandler(a, &Screen::Pay));
  e.Subscribe([&heard] { heard.push_back("lambda"); });
  e.Invoke();
  EXPECT_THAT(heard, ElementsAre("a pay", "b pay", "a pay", "lambda"));

  heard.clear();
  // A freshly built handler equals both registrations of a's Pay, yet one goes, and it is the
  // later: removing the first would leave "b pay", "a pay", "lambda".
  e.Unsubscribe(VoidEventHandler(a, &Screen::Pay));
  e.Unsubscribe(VoidEventHandler(b, &Screen::Refresh));  // never subscribed: nothing
  e.Unsubscribe([] {});  // another callable is never equal to one already given
  e.Invoke();
  EXPECT_THAT(heard, ElementsAre("a pay", "b pay", "lambda"));
}

TEST(VoidEventHandler, ABoundHandlerDoesNothingOnceItsObjectIsGone) {
  Scene scene;
  std::vector<std::string> heard;
  GameObject& o = scene.CreateObject("Shop");
  Screen& s = o.AddComponent<Screen>();
  s.name = "shop";
  s.heard = &heard;
  VoidEventHandler h(s, &Screen::Pay);
  VoidEventHandler copy = h;
  EXPECT_TRUE(copy == h);
  scene.Destroy(o);
  scene.Frame(0);
  h();
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(VoidEventHandler()) << "an empty handler";
}

}  // namespace
}  // namespace gh
