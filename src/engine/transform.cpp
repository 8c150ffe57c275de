#include "engine/transform.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace gh {

Transform* Transform::Find(const char* childName) const {
  for (Transform* c : children_)
    if (c->gameObject().name() == childName) return c;
  return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPositionAndRotation(wp, wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  MarkDirty();
  owner_->scene().physics().HierarchyChanged();
  owner_->RefreshActive();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  parent_ = nullptr;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q;
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::MarkDirty() {
  // A clean object has clean ancestors, so a dirty one already has dirty descendants.
  if (dirty_) return;
  dirty_ = true;
  rotationKept_ = scaleKept_ = false;
  for (Transform* c : children_) c->MarkDirty();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const {
  return localToWorld().Translation();
}

Quat Transform::rotation() const {
  if (rotationKept_) return worldRotation_;
  localToWorld();  // cleans this object, so that a change above clears what is kept here
  // Composed from this object upwards, in this order, wherever it is asked for.
  Quat r = localRotation_;
  for (Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
  worldRotation_ = r;
  rotationKept_ = true;
  return r;
}

Vec3 Transform::lossyScale() const {
  if (scaleKept_) return worldScale_;
  localToWorld();
  Vec3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  worldScale_ = s;
  scaleKept_ = true;
  return s;
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

bool Transform::IsMirrored() const {
  const float* m = localToWorld().m;
  // Sign of the 2D determinant of the x/y columns as seen by the side camera.
  return m[0] * m[5] - m[1] * m[4] < 0;
}

}  // namespace gh
