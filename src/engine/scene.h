// The scene: owns every object and runs the frame.
//
// One frame, in this order: work posted to the main thread; input; fixed steps of 0.02 s of scaled
// time (every behaviour's FixedUpdate, then the physics step with its trigger callbacks); every
// behaviour's Update; timed sequences that are due; tweens; end-of-frame destruction. Drawing is
// the backend's, after Frame returns. Start runs before an object's first step, so objects created
// during a frame start in the next one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/layers.h"
#include "engine/main_thread_queue.h"
#include "engine/physics.h"
#include "engine/prefab.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace gh {

class AudioDevice;
class Camera;
class Canvas;

class Scene {
 public:
  explicit Scene(uint32_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new empty object, live at once (its components wake as they are added).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds a copy of the template; the copy's behaviours wake after the whole tree is built.
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  // Takes effect at the end of this frame, or after `delay` seconds of game time.
  void Destroy(GameObject& object, float delay = 0);

  // Runs one frame of `seconds` (real time; scaled by time().timeScale).
  void Frame(float seconds);
  void SetApplicationPaused(bool paused);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Physics2D& physics() { return *physics_; }
  // The names of this scene's physics layers.
  LayerNames& layers() { return layers_; }
  const LayerNames& layers() const { return layers_; }
  Tweener& tweens() { return tweens_; }
  SequenceRunner& sequences() { return sequences_; }
  Random& random() { return random_; }
  // Where other threads hand work to this scene's main thread; it runs at the next frame's start.
  MainThreadPoster mainThread() const { return MainThreadPoster(mainThread_); }
  // Null while the game runs silently (headless, or no audio device).
  AudioDevice* audio() const { return audio_; }
  // Whatever the sources are playing carries on on the new device (the music started while the
  // scene was built, before there was one); the old one is left silent.
  void SetAudioDevice(AudioDevice* device);

  // Every live object's behaviours of type T, in creation order (inactive ones included).
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const BehaviourSlot& slot : behaviours_)
      if (Behaviour* b = slot.behaviour; !b->dead_)
        if (auto* t = dynamic_cast<T*>(b))
          if (includeInactive || b->gameObject().activeInHierarchy()) out.push_back(t);
    return out;
  }
  GameObject* Find(const std::string& name) const;
  size_t objectCount() const { return objects_.size(); }
  // Behaviours attached and not yet let go at a frame's end.
  size_t behaviourCount() const { return behaviours_.size(); }
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

  // The scene's cameras, in the order they woke; cameras add and remove themselves.
  std::vector<Camera*>& cameras() { return cameras_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // The scene's canvases, in no particular order; canvases add and remove themselves, so that
  // finding the interface's roots each frame need not look through every object.
  std::vector<Canvas*>& canvases() { return canvases_; }
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  // What draws into the world (renderers, emitters) on live objects, in no particular order:
  // drawables are listed as they attach and unlisted as their object is destroyed, so the draw
  // list need not look through every object and component.
  const std::vector<Component*>& drawables() const { return drawables_; }

  // Called by an input stage (the interface's event system) at the start of every frame.
  void SetInputStage(std::function<void()> stage) { inputStage_ = std::move(stage); }

 private:
  friend class GameObject;
  friend class Behaviour;
  GameObject& NewObject(std::string name, Transform* parent);
  void Register(Behaviour& b);
  void DropDeadBehaviours();
  void QueueStart(Behaviour& b);
  void RunPendingStarts();
  void RunFixedSteps();
  void ProcessDestroys();
  void ListDrawable(Component& c);
  // The component's detach hook, its object being destroyed.
  void Detach(Component& c);
  void DestroyNow(GameObject& root, std::vector<std::shared_ptr<GameObject>>& doomed);
  bool building() const { return buildDepth_ > 0; }

  Time time_;
  Input input_;
  Random random_;
  LayerNames layers_;
  std::unique_ptr<Physics2D> physics_;
  Tweener tweens_;
  SequenceRunner sequences_;
  std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
  AudioDevice* audio_ = nullptr;
  std::function<void()> inputStage_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  std::vector<Component*> drawables_;

  std::vector<std::shared_ptr<GameObject>> objects_;
  // A behaviour and what the frame calls on it, so that the walks skip the ones with nothing to
  // run without reaching into them.
  struct BehaviourSlot {
    Behaviour* behaviour;
    uint64_t order;  // the behaviour's order_
    bool update, fixedUpdate, prefetchUpdate;
  };
  std::vector<BehaviourSlot> behaviours_;  // creation order; dead ones compacted each frame
  std::vector<Behaviour*> pendingStart_;
  struct DelayedDestroy {
    std::weak_ptr<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::weak_ptr<GameObject>> destroyQueue_;
  double fixedAccumulator_ = 0;
  uint64_t nextSerial_ = 1;
  int buildDepth_ = 0;
  uint64_t registered_ = 0;               // behaviours registered so far
  std::vector<uint64_t> deadBehaviours_;  // orders of the ones dead since the last compaction
  std::vector<GameObject*> subtreeRoom_;  // DestroyNow's list, kept between calls
};

}  // namespace gh
