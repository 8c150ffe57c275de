// The food-production levels, one table for every age.
#pragma once

#include <vector>

namespace gh {

struct FoodProduce {
  float produceRate = 0;    // food per second at this level
  double priceUpgrade = 0;  // price of the next level, before the age factor
};

struct FoodProduceConfig {
  std::vector<FoodProduce> foodProduceLevel;
};

}  // namespace gh
