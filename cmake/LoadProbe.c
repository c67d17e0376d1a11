/* Preloaded into a program by scripts/check-programs.sh: its constructor runs only after the
 * loader has mapped, relocated and protected every object of the program, so ending here with 0
 * proves that the program loads, without running any of its own code. */
#include <unistd.h>

__attribute__((constructor)) static void quelda_load_probe(void) { _exit(0); }
