// The client with the damaged cache's cases run inside it. Only e2e_damaged_cache_tests starts it,
// one case per start, over one home.
#include "tests/support/ClientChildMain.h"

int main(int argc, char** argv) {
  return desktop_test::runCasesInsideTheClient(argc, argv, "e2e_damaged_cache_tests starts this program.");
}
