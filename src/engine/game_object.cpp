/*
 * Keeps an object's flags and components in step and passes changes on to the components. Until
 * GoLive runs, changes are stored without callbacks; AttachNow then attaches each component and
 * reports activation if the object is active. RefreshActive works from parent to child, since each
 * object reads its parent's already updated flag.
 */
#include "engine/game_object.h"

#include "engine/scene.h"

namespace gh {

GameObject::GameObject(Scene& scene, std::string name, uint64_t serial)
    : scene_(&scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string t) {
  if (t == tag_) return;
  tag_ = std::move(t);
  if (live_)
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnTagChanged();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31 || layer == layer_) return;
  layer_ = layer;
  if (live_)
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* p = transform_.parent();
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  // Every component gets the new flag before the first OnActivation runs, so callbacks see a
  // consistent object.
  if (changed)
    for (auto& c : components_) c->objectActive_ = now;
  if (changed && live_ && !destroyRequested_)
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnActivation(now);
  for (size_t i = 0; i < transform_.children().size(); ++i)
    transform_.children()[i]->gameObject().RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The remembered answer may be a null for the very type being added.
  lookupType_ = nullptr;
  c->owner_ = this;
  c->scene_ = scene_;
  c->objectActive_ = activeInHierarchy_;
  hasSortingGroup_ = hasSortingGroup_ || c->sortingGroup_;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (live_) AttachNow(*raw);
}

void GameObject::AttachNow(Component& c) {
  c.attached_ = true;
  if (c.drawable_) scene_->ListDrawable(c);
  c.OnAttach();
  if (activeInHierarchy_) c.OnActivation(true);
}

void GameObject::GoLive() {
  if (live_) return;
  live_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    // The raw pointer stays valid if a hook adds a component and the vector grows. Such a
    // component is attached at once, as live_ is already set, and the attached_ check keeps this
    // loop from attaching it twice.
    Component* c = components_[i].get();
    if (!c->attached_) AttachNow(*c);
  }
  for (size_t i = 0; i < transform_.children().size(); ++i)
    transform_.children()[i]->gameObject().GoLive();
}

}  // namespace gh
