// mqdemo: placeholder until the demonstration lands.
#include <cstdio>

int main() {
  std::puts("mqdemo: not built yet");
  return 0;
}
