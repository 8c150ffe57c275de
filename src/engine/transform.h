// Position, rotation and scale of a scene object, relative to its parent.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/prefetch.h"

namespace gh {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(size_t(i)); }
  Transform* Find(const char* childName) const;  // a direct child by name

  // Re-parents; with worldPositionStays the object keeps its place in the world.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetPositionAndRotation(Vec3 p, Quat q);
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(Quat localDelta) { SetLocalRotation(localRotation_ * localDelta); }

  Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
  Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
  // Points the object's up axis along `direction`, turning about z.
  void SetUp(Vec3 direction) { SetRotation(Quat::FromUp(direction)); }

  const Mat4& localToWorld() const;
  Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const {
    return localToWorld().InverseAffine().MultiplyPoint(p);
  }
  // Asks for the lines that reading or moving this object touches, without reading them.
  void Prefetch() const {
    gh::Prefetch(this);
    gh::Prefetch(&dirty_);
    gh::Prefetch(&localScale_);
  }
  // True when the world matrix mirrors (an odd number of negative scales or half-turns about y).
  bool IsMirrored() const;

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  void DetachFromParent();

  // What a frame reads most comes first and together: the owner and the parent, the world
  // matrix and the flags that say whether it is kept (a clean object's place is read from one
  // cache line or two), then what a move writes.
  GameObject* owner_;
  Transform* parent_ = nullptr;
  // World values kept until this object or an ancestor changes. A clean object has clean
  // ancestors; the rotation and scale are kept only while the matrix is clean, so marking an
  // object dirty clears them all in its subtree.
  mutable Mat4 world_;
  mutable bool dirty_ = true;
  mutable bool rotationKept_ = false;
  mutable bool scaleKept_ = false;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Vec3 worldScale_;
  mutable Quat worldRotation_;
  std::vector<Transform*> children_;
};

}  // namespace gh
