// Test help: a replaying child that crashes at once.
#include <cstdlib>

int main() { std::abort(); }
