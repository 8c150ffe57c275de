// What every piece attached to a scene object shares, and the scripted behaviour with its
// callbacks.
#pragma once

#include <cstdint>
#include <functional>

namespace gh {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class Sequence;
class Behaviour;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // The owner's scene, kept here: behaviours ask for its clock every frame.
  Scene& scene() const { return *scene_; }
  // The owner's active-in-hierarchy, read without going to the owner.
  bool objectActive() const { return objectActive_; }

  // Engine hooks, in the order the scene calls them. Facilities (colliders, sources) use them
  // to register with their systems; behaviours turn them into the script callbacks below.
  virtual void OnAttach() {}                        // once, when the object first becomes live
  virtual void OnActivation(bool /*activeNow*/) {}  // active-in-hierarchy changed (or first time)
  virtual void OnLayerChanged() {}
  virtual void OnTagChanged() {}
  virtual void OnDetach() {}  // the object is being destroyed

  // This component as a behaviour, or null: asked for every component at every trigger contact,
  // where a dynamic_cast would cost more than the callbacks.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 protected:
  // Said once by what draws into the world (renderers, emitters) when it is made: the scene
  // lists such components while they are attached, so the draw list walks only those.
  void MarkDrawable() { drawable_ = true; }
  // Said by a sorting group when it is made: its object then knows it holds one, so the draw
  // list need not look through the components of every object above every drawable.
  void MarkSortingGroup() { sortingGroup_ = true; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Behaviour;
  GameObject* owner_ = nullptr;
  Scene* scene_ = nullptr;
  bool attached_ = false;
  bool drawable_ = false;
  bool sortingGroup_ = false;
  // The owner's active-in-hierarchy, kept by the owner, so that the many per-frame checks read
  // only the component itself.
  bool objectActive_ = true;
  uint32_t drawSlot_ = 0;  // its place in the scene's drawables, while listed
};

// A scripted component. The scene calls these on the main thread:
// Awake at creation (when first active), OnEnable at each activation, Start once before the
// first frame, Update every frame, FixedUpdate every physics step, OnTriggerEnter2D during the
// physics step, OnDisable, OnDestroy and OnApplicationPause.
class Behaviour : public Component {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Asks for the memory the next Update will read (Prefetch, Ref::Prefetch), so that the waits of
  // many behaviours overlap: the frame calls it twice, some behaviours ahead of the Update and
  // then fewer. At step 0 it reads no more than the behaviour itself; at step 1 it may also read
  // what it asked for at step 0.
  virtual void PrefetchUpdate(int /*step*/) const {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return enabled_ && objectActive_ && !dead_; }
  // False for a class with no OnTriggerEnter2D of its own: contacts pass it by.
  bool hearsTriggers() const { return hearsTriggers_; }

  Behaviour* AsBehaviour() final { return this; }

  // Starts a timed sequence owned by this behaviour; it runs at once up to its first wait and
  // ends early only when this object is destroyed.
  void StartSequence(Sequence sequence);
  // Calls `fn` after `seconds` of game time, unless this object is destroyed first.
  void Invoke(std::function<void()> fn, float seconds);

 private:
  friend class GameObject;
  friend class Scene;
  void OnAttach() final;
  void OnActivation(bool activeNow) final;
  void OnDetach() final;

  // Whether the class has an Update, FixedUpdate or OnTriggerEnter2D of its own: the base ones do
  // nothing, so they are not called (set by AddComponent, which knows the class).
  bool ownUpdate_ = true;
  bool ownFixedUpdate_ = true;
  bool ownPrefetchUpdate_ = false;
  bool hearsTriggers_ = true;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool dead_ = false;
  uint64_t order_ = 0;  // its place among the scene's behaviours, counted from 1
};

}  // namespace gh
