// The sanitizer defaults of every fuzz target (ASAN_OPTIONS and LSAN_OPTIONS still override them).

// The allocator's fill of every new block and the stack kept for every block made the sanitizer,
// not the code, spend most of an input's time in the targets that make documents, fonts and
// images. A freed block waits in a quarantine of 16 MiB instead of 256: a fuzzer frees as much in
// every input as it allocates, and the default quarantine alone, with its shadow, took a target
// past its 512 MiB in minutes with no input at fault. (ASAN_OPTIONS=malloc_context_size=30 gives
// back the full allocation stacks when a finding is reproduced.)
extern "C" const char* __asan_default_options() {
  return "max_malloc_fill_size=0:quarantine_size_mb=16:malloc_context_size=2";
}

// Fontconfig's patterns, which Qt's font database keeps when a text first needs a font, look
// unreachable to the leak checker that runs after every input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
