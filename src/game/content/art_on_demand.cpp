#include "game/content/art_on_demand.h"

#include <exception>
#include <vector>

#include "engine/log.h"

namespace gh::content {
namespace {

// The working memory drawings made mid-game may take at once, so that the pause of a new age
// does not lift the game's peak by several large pictures at a time.
constexpr size_t kDrawingBudget = size_t(12) << 20;

}  // namespace

ArtOnDemand::ArtOnDemand(std::unique_ptr<const SpriteBook> book, float pixelScale,
                         ContentTextures& textures, AgeMask inPlay)
    : book_(std::move(book)), pixelScale_(pixelScale), textures_(textures), inPlay_(inPlay) {
  for (const auto& [key, image] : textures_)
    if (book_->Has(key)) drawn_.insert(key);
}

const art::Image* ArtOnDemand::Image(const std::string& key) {
  if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
  const SpriteArt* art = book_->Find(key);
  if (!art || drawn_.count(key) || failed_.count(key)) return nullptr;
  std::vector<std::string> ids{key};
  if (const AgeMask batch = art->ages & inPlay_)
    for (std::string& id : book_->IdsOfAges(batch))
      if (id != key && !drawn_.count(id) && !failed_.count(id)) ids.push_back(std::move(id));
  try {
    book_->Draw(ids, pixelScale_, textures_, kDrawingBudget);
    drawn_.insert(ids.begin(), ids.end());
  } catch (const std::exception& e) {
    // One bad drawing spoils its batch: the others are drawn one by one.
    Log::Error(std::string("content: ") + e.what());
    for (const std::string& id : ids) {
      try {
        book_->Draw({id}, pixelScale_, textures_, kDrawingBudget);
        drawn_.insert(id);
      } catch (const std::exception&) {
        failed_.insert(id);
      }
    }
  }
  auto it = textures_.find(key);
  return it != textures_.end() ? &it->second : nullptr;
}

void ArtOnDemand::SetAgesInPlay(AgeMask inPlay) {
  if (inPlay == inPlay_) return;
  inPlay_ = inPlay;
  for (std::string& id : book_->IdsApartFrom(inPlay)) {
    if (!drawn_.erase(id)) continue;
    textures_.erase(id);
    letGo_.insert(std::move(id));
  }
}

std::vector<std::string> ArtOnDemand::TakeLetGo() {
  std::vector<std::string> keys(letGo_.begin(), letGo_.end());
  letGo_.clear();
  return keys;
}

}  // namespace gh::content
