// Every mission of every age: per age its three spawn missions first, then per age its coin and
// kill missions.
#pragma once

#include <cstdint>
#include <vector>

#include "game/configs/daily_task_item.h"

namespace gh {

// Every mission of the chain has its own progress key, and the coin and kill missions carry the
// fixed numbers 15 and 16 onwards, so the spawn numbers (3 per age) must stay below 15.
inline constexpr int kMaxAges = 5;
inline constexpr int kMissionsPerAge = 5;

// What the battle's three mission hooks count: units spawned from a slot, battle coins landed,
// enemies killed. Spawn missions exist for the slots below kSpawnMissionSlots only.
enum class MissionKind { Spawn, Coin, Kill };
inline constexpr int32_t kSpawnMissionSlots = 3;

// The mission numbers the battle's hooks look for in age `age`.
inline constexpr int32_t SpawnMissionNumber(int32_t age, int32_t slot) {
  return 3 * age + slot;
}
inline constexpr int32_t CoinMissionNumber(int32_t age) {
  return 2 * age + 15;
}
inline constexpr int32_t KillMissionNumber(int32_t age) {
  return 2 * age + 16;
}
inline constexpr int32_t MissionNumber(MissionKind kind, int32_t age, int32_t slot) {
  switch (kind) {
    case MissionKind::Spawn:
      return SpawnMissionNumber(age, slot);
    case MissionKind::Coin:
      return CoinMissionNumber(age);
    case MissionKind::Kill:
      return KillMissionNumber(age);
  }
  return -1;
}

struct DailyTaskConfig {
  std::vector<DailyTaskItem> dailyTaskList;
};

}  // namespace gh
