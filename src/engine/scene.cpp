#include "engine/scene.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/prefetch.h"
#include "engine/sorted_erase.h"

namespace gh {

Scene::Scene(uint32_t seed)
    : random_(seed),
      physics_(std::make_unique<Physics2D>(*this)),
      tweens_(*this),
      sequences_(time_) {}

Scene::~Scene() {
  // Objects go first, while the physics world their colliders live in still exists.
  for (auto& o : objects_)
    if (o->live_)
      for (auto& c : o->components_)
        if (c->attached_) Detach(*c);
  tweens_.Clear();
  for (auto& o : objects_) o->transform_.children_.clear();
  objects_.clear();
  behaviours_.clear();
}

GameObject& Scene::NewObject(std::string name, Transform* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name), nextSerial_++);
  obj->index_ = objects_.size();
  objects_.push_back(obj);
  if (parent) {
    obj->transform_.parent_ = parent;
    parent->children_.push_back(&obj->transform_);
    obj->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  }
  return *obj;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  GameObject& o = NewObject(std::move(name), parent);
  if (!building()) o.GoLive();
  return o;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject& root = NewObject(prefab.name, parent);
  ++buildDepth_;
  if (prefab.build) prefab.build(root);
  --buildDepth_;
  if (!building()) root.GoLive();
  return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                               Transform* parent) {
  GameObject& root = NewObject(prefab.name, parent);
  ++buildDepth_;
  if (prefab.build) prefab.build(root);
  root.transform().SetPositionAndRotation(position, rotation);
  --buildDepth_;
  if (!building()) root.GoLive();
  return root;
}

GameObject* Scene::Find(const std::string& name) const {
  GameObject* best = nullptr;
  for (auto& o : objects_)
    if (o->name_ == name && !o->destroyRequested_ && o->activeInHierarchy_)
      if (!best || o->serial_ < best->serial_) best = o.get();
  return best;
}

void Scene::SetAudioDevice(AudioDevice* device) {
  if (device == audio_) return;
  AudioDevice* previous = audio_;
  audio_ = device;
  for (auto& o : objects_)
    if (o->live_)
      for (AudioSource* source : o->GetComponents<AudioSource>()) source->MoveToDevice(previous);
}

void Scene::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({object.weak_from_this(), time_.time + double(delay)});
    return;
  }
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.push_back(object.weak_from_this());
}

void Scene::Register(Behaviour& b) {
  b.order_ = ++registered_;
  behaviours_.push_back(
      {&b, b.order_, b.ownUpdate_, b.ownFixedUpdate_, b.ownUpdate_ && b.ownPrefetchUpdate_});
}

void Scene::QueueStart(Behaviour& b) {
  b.startQueued_ = true;
  pendingStart_.push_back(&b);
}

void Scene::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Behaviour*> batch;
    batch.swap(pendingStart_);
    for (Behaviour* b : batch) {
      if (b->dead_) continue;
      b->startQueued_ = false;
      // Switched off before its first frame: it starts when it is switched on again.
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

void Scene::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const float step = time_.fixedDeltaTime;
  const float frameDelta = time_.deltaTime;
  // The small tolerance keeps 0.02 s frames from skipping a step to float rounding.
  while (fixedAccumulator_ >= double(step) - 1e-7) {
    fixedAccumulator_ -= step;
    RunPendingStarts();
    time_.deltaTime = step;
    // A unit's physics step reads past its first lines: three are asked for, half again as far
    // ahead as a walk's usual distance (what paid best in the crowds' frames).
    constexpr size_t kAhead = kPrefetchAhead + kPrefetchAhead / 2;
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
      if (!behaviours_[i].fixedUpdate) continue;
      if (i + kAhead < n && behaviours_[i + kAhead].fixedUpdate)
        PrefetchLines(behaviours_[i + kAhead].behaviour, 3);
      Behaviour* b = behaviours_[i].behaviour;
      if (b->started_ && b->isActiveAndEnabled()) b->FixedUpdate();
    }
    physics_->Step(step);
    time_.deltaTime = frameDelta;
  }
}

void Scene::Frame(float seconds) {
  time_.BeginFrame(seconds);
  RunPendingStarts();
  mainThread_->Drain();
  if (inputStage_) inputStage_();
  RunFixedSteps();
  RunPendingStarts();
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    // Behaviours lie all over the heap: the ones some places ahead are asked for early, their
    // own fields beyond the engine's too (three lines paid over two in the crowds' frames); once
    // in, they ask for what their Update will read. Asked for from every place, so that each
    // hinted behaviour gets both steps in turn.
    if (const size_t a = i + 3 * kPrefetchAhead; a < n && behaviours_[a].update)
      PrefetchLines(behaviours_[a].behaviour, 3);
    for (int step = 0; step < 2; ++step)
      if (const size_t h = i + size_t(2 - step) * kPrefetchAhead;
          h < n && behaviours_[h].prefetchUpdate)
        behaviours_[h].behaviour->PrefetchUpdate(step);
    if (!behaviours_[i].update) continue;
    Behaviour* b = behaviours_[i].behaviour;
    if (b->started_ && b->isActiveAndEnabled()) b->Update();
  }
  sequences_.Run();
  tweens_.Update(time_.deltaTime);
  ProcessDestroys();
  input_.EndFrame();
}

void Scene::SetApplicationPaused(bool paused) {
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Behaviour* b = behaviours_[i].behaviour;
    if (b->isActiveAndEnabled()) b->OnApplicationPause(paused);
  }
}

void Scene::ProcessDestroys() {
  for (auto& d : delayedDestroys_)
    if (auto o = d.object.lock(); o && time_.time >= d.at) {
      Destroy(*o);
      d.object.reset();
    }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.object.expired(); });

  // Released only after no list of the scene points at them any more.
  std::vector<std::shared_ptr<GameObject>> doomed;
  while (!destroyQueue_.empty()) {
    std::vector<std::weak_ptr<GameObject>> batch;
    batch.swap(destroyQueue_);
    for (auto& w : batch)
      if (auto o = w.lock()) DestroyNow(*o, doomed);
  }
  if (!deadBehaviours_.empty()) {
    DropDeadBehaviours();
    std::erase_if(pendingStart_, [](Behaviour* b) { return b->dead_; });
  }
  for (auto& o : doomed) o->transform_.children_.clear();
  doomed.clear();
}

// The slots are in the order the behaviours came: the dead ones go in one walk from the first of
// them, without reaching into any behaviour.
void Scene::DropDeadBehaviours() {
  EraseByRisingKeys(behaviours_, deadBehaviours_,
                    [](const BehaviourSlot& s, size_t) { return s.order; });
}

void Scene::ListDrawable(Component& c) {
  c.drawSlot_ = uint32_t(drawables_.size());
  drawables_.push_back(&c);
}

void Scene::Detach(Component& c) {
  if (c.drawable_) {
    // The list's order means nothing, so the last one fills the gap.
    Component* last = drawables_.back();
    drawables_[c.drawSlot_] = last;
    last->drawSlot_ = c.drawSlot_;
    drawables_.pop_back();
  }
  c.OnDetach();
}

void Scene::DestroyNow(GameObject& root, std::vector<std::shared_ptr<GameObject>>& doomed) {
  // Already released with an ancestor in this batch.
  if (root.index_ >= objects_.size() || objects_[root.index_].get() != &root) return;
  // The list of the last one, kept for its room (hundreds of units may go in one frame); a
  // callback that destroys at once finds it taken and makes its own.
  std::vector<GameObject*> subtree = std::move(subtreeRoom_);
  subtree.assign(1, &root);
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* c : subtree[i]->transform_.children()) subtree.push_back(&c->gameObject());
  for (GameObject* o : subtree) {
    o->destroyRequested_ = true;
    if (o->live_)
      for (size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i]->attached_) Detach(*o->components_[i]);
  }
  root.transform_.DetachFromParent();
  for (GameObject* o : subtree) {
    tweens_.Released(o->serial_);
    size_t i = o->index_;
    doomed.push_back(std::move(objects_[i]));
    if (i + 1 != objects_.size()) {
      objects_[i] = std::move(objects_.back());
      objects_[i]->index_ = i;
    }
    objects_.pop_back();
  }
  subtreeRoom_ = std::move(subtree);
}

}  // namespace gh
