#include <cstdio>

int main() {
  std::puts("gravelhorn_sim: the headless driver has no battle to run yet.");
  return 0;
}
