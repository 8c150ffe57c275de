// Clips picked from a list of ids: the kept clips always agree with a lookup by id, also when
// the list is changed in place or clips are added afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/assets.h"

namespace gh {
namespace {

std::shared_ptr<const AudioClip> NamedClip(const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  return clip;
}

void ExpectAgrees(const Assets& assets, const std::vector<std::string>& ids) {
  for (size_t pick = 0; pick < ids.size(); ++pick)
    EXPECT_EQ(assets.ClipIn(ids, pick), assets.Clip(ids[pick])) << "id '" << ids[pick] << "'";
}

TEST(AssetsClipIn, AgreesWithLookupByIdThroughChanges) {
  Assets assets;
  assets.AddClip("a", NamedClip("a"));
  assets.AddClip("b", NamedClip("b"));
  assets.AddClip("", NamedClip("empty"));
  std::vector<std::string> ids = {"a", "b", "missing", ""};
  ExpectAgrees(assets, ids);
  ExpectAgrees(assets, ids);  // from the kept clips

  struct Step {
    const char* what;
    size_t at;
    std::string id;
  };
  const Step steps[] = {
      {"known id replaced by another", 0, "b"},
      {"known id replaced by a missing one", 1, "missing"},
      {"missing id replaced by a known one", 2, "a"},
      {"empty id replaced by a known one", 3, "a"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ids[step.at] = step.id;  // same storage, so the same kept row
    ExpectAgrees(assets, ids);
  }

  // A clip added after the lists were first played is found for them.
  assets.AddClip("missing", NamedClip("late"));
  ExpectAgrees(assets, ids);
  ASSERT_NE(assets.ClipIn(ids, 1), nullptr);
  EXPECT_EQ(assets.ClipIn(ids, 1)->name, "late");

  // A longer list in new storage, and a replaced clip of a kept id.
  ids.push_back("b");
  ids.push_back("a");
  assets.AddClip("a", NamedClip("a2"));
  ExpectAgrees(assets, ids);
  EXPECT_EQ(assets.ClipIn(ids, 5)->name, "a2");
}

}  // namespace
}  // namespace gh
