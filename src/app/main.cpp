#include <cstdio>

int main() {
  std::puts("gravelhorn: the game is not playable yet; only its engine and tests are built.");
  return 0;
}
