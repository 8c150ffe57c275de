// The notice that progress is not being saved: there while the store holds unsaved values, gone
// once they are written, and the store asked to retry them now and then.
#include "game/ui/save_notice.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/game_object.h"
#include "engine/memory_preference_store.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace gh::testing {
namespace {

class SaveNoticeTest : public ::testing::Test {
 protected:
  SaveNoticeTest() {
    GameObject& root = scene.CreateObject("Root");
    notice = &BuildSaveNotice(root, BuiltContent().assets, store);
    scene.Frame(0);
  }
  Text& Reason() { return *notice->reasonTxt; }

  MemoryPreferenceStore store;
  Scene scene;
  SaveNotice* notice = nullptr;
};

TEST_F(SaveNoticeTest, ShowsWhileValuesAreUnsavedAndGoesOnceTheyAreWritten) {
  EXPECT_FALSE(notice->shown());
  store.SetWriteError("database or disk is full");
  store.SetFloat("CoinCache", 1396);
  scene.Frame(0.016f);
  EXPECT_TRUE(notice->shown());
  EXPECT_EQ(Reason().text, "database or disk is full");
  // Retries once a second of real time, not once a frame.
  const int retries = store.retryCount();
  for (int i = 0; i < 30; ++i) scene.Frame(0.016f);
  EXPECT_EQ(store.retryCount(), retries);
  for (int i = 0; i < 40; ++i) scene.Frame(0.016f);
  EXPECT_GT(store.retryCount(), retries);
  EXPECT_TRUE(notice->shown());       // still full
  store.SetWriteError(std::nullopt);  // room again: the next retry writes them
  for (int i = 0; i < 70; ++i) scene.Frame(0.016f);
  EXPECT_EQ(store.UnsavedCount(), 0u);
  EXPECT_FALSE(notice->shown());
  EXPECT_TRUE(notice->everShown());
}

TEST_F(SaveNoticeTest, LiesOverEveryScreenAndLetsTapsThrough) {
  const Canvas* canvas = notice->gameObject().GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_GT(canvas->sortingOrder, 50);  // above the no-ad overlay
  const GameObject& card = *notice->card;
  EXPECT_FALSE(card.GetComponent<Image>()->raycastTarget);
  EXPECT_EQ(card.transform().Find("Title")->gameObject().GetComponent<Text>()->text,
            kSaveNoticeTitle);
}

}  // namespace
}  // namespace gh::testing
