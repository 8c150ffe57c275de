// How one kind of unit looks and moves: its parts (each a sprite on a joint), how it attacks,
// and the sizes its template needs. The art files draw the parts into the sprite book; the unit
// template builds the joints from this description.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "game/content/sprite_book.h"
#include "game/content/unit_pose.h"

namespace gh::content {

enum class PartTint {
  None,
  Body,    // the side's body colour (BodyComponent.bodyPart)
  Weapon,  // the enemy weapon colour (BodyComponent.weapon)
};

struct UnitPart {
  std::string name;
  std::string sprite;  // empty: a joint without a picture
  std::string parent;  // empty: the pose root
  Vec2 position;       // in the parent, world units
  float degrees = 0;   // rest rotation about z
  int order = 0;       // among the unit's parts
  PartTint tint = PartTint::None;
  Motion motion = Motion::None;
};

struct UnitLook {
  std::vector<UnitPart> parts;  // parents before their children
  AttackStyle attack = AttackStyle::Chop;
  bool ranged = false;   // the template's attack kind (decides for bosses)
  std::string firePart;  // the part whose origin is the muzzle (ranged)
  Vec2 firePosition;     // the muzzle in that part, world units
  float scale = 1;       // size relative to a basic soldier
  float height = 1;      // top of the picture above the feet, world units
  float width = 0.5f;    // across the feet, for the shadow
  float colliderRadius = 0.25f;
  Vec2 colliderOffset{0, 0.45f};
  float attackAnimation = 0.6f;  // seconds of the attack animation
};

// What the data says about a unit kind, for choosing its look.
struct UnitKind {
  std::string key;          // the record's id, e.g. "clubman"; known keys have their own drawing
  int age = 0;              // the first age that fields it
  int slot = 0;             // its unit number (0 basic, 1 ranged, 2 heavy, 3 boss)
  bool rangedData = false;  // the record names a projectile
};

// Draws the unit's parts into `book` under "unit.<key>.<part>" and describes it.
UnitLook DrawUnit(const UnitKind& kind, SpriteBook& book);

// The parts of one look drawn together at rest, each with `bodyTint` on its Body parts, fitted
// into a box of `size` design units centred on the origin (for the unit icons).
void DrawUnitPortrait(const UnitLook& look, const SpriteBook& book, Pen& pen, Color bodyTint,
                      Vec2 size);

// Humanoid and creature looks, one file each.
UnitLook DrawHumanoid(const UnitKind& kind, SpriteBook& book);
bool IsCreature(const std::string& key);
UnitLook DrawCreature(const UnitKind& kind, SpriteBook& book);

}  // namespace gh::content
