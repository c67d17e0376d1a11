// The functions below replace the C library's own in the program that links this file (the
// executable comes first in the dynamic linker's search), so no fortified inline wrappers may
// stand in their way.
#undef _FORTIFY_SOURCE
#include "FileOpenGuard.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace fuzz_guard {

namespace {

// One mode serves the whole process, and the end of any scope sets it to Idle. Learning and Armed
// scopes must therefore follow one another; after an inner scope ends, an outer one would observe
// nothing.
enum class Mode { Idle, Learning, ArmedAbort, ArmedRecord };

std::atomic<Mode> mode{Mode::Idle};

// Built on first use: an open may come before this file's static objects are constructed.
struct State {
  // Guards the three containers below. The files match by exact path, the prefixes by their
  // leading characters, and the unexpected paths keep their order and repeats.
  std::mutex mutex;
  std::set<std::string> files;
  std::vector<std::string> prefixes;
  std::vector<std::string> unexpected;
};

State& state() {
  static State* const instance = new State;  // never destroyed: opens may come after exit starts
  return *instance;
}

// A file's own mutex and containers allocate; an open made from inside them must pass unseen.
thread_local bool insideGuard = false;

bool startsWith(const std::string& path, const std::string& prefix) {
  // The comparison is textual: a path shorter than the prefix fails, and so does a relative path
  // against an absolute prefix.
  if (path.compare(0, prefix.size(), prefix) != 0) return false;
  // "/fonts/../../etc/passwd" does not count as a path under "/fonts/".
  return path.find("/..") == std::string::npos;
}

// The caller must hold the state's mutex. An exact entry is tried first, so a learned path that
// contains "/.." still passes, though no prefix would admit it.
bool isAllowed(State& s, const std::string& path) {
  if (s.files.count(path) > 0) return true;
  for (const std::string& prefix : s.prefixes) {
    if (startsWith(path, prefix)) return true;
  }
  return false;
}

void observe(const char* path) {
  // Relaxed order is enough because the mode publishes no other data; the containers are read and
  // written under the mutex.
  const Mode current = mode.load(std::memory_order_relaxed);
  if (current == Mode::Idle || path == nullptr || insideGuard) return;
  // Set before state(), whose first call allocates, and cleared only after the lock is released.
  // An open made by this thread in between returns at the check above instead of locking a mutex
  // the thread already holds.
  insideGuard = true;
  State& s = state();
  {
    const std::lock_guard<std::mutex> lock(s.mutex);
    const std::string opened(path);
    if (current == Mode::Learning) {
      // The path is noted before the real call, so a file that turns out not to exist is learned
      // as well.
      s.files.insert(opened);
    } else if (!isAllowed(s, opened)) {
      if (current == Mode::ArmedAbort) {
        std::fprintf(stderr, "FileOpenGuard: \"%s\" was opened while an input was processed\n", path);
        std::fflush(stderr);
        // The fuzzer writes the input to a file of its own from the abort's signal handler.
        mode = Mode::Idle;
        std::abort();
      }
      // Recording does not block anything: the wrapper still passes the open on to the C library.
      s.unexpected.push_back(opened);
    }
  }
  insideGuard = false;
}

template <typename Function>
Function next(const char* name) {
  // RTLD_NEXT searches the objects loaded after this one. A plain lookup by name would find the
  // wrapper itself, which would then call itself without end.
  void* found = dlsym(RTLD_NEXT, name);
  if (found == nullptr) {
    std::fprintf(stderr, "FileOpenGuard: the C library has no %s\n", name);
    std::abort();
  }
  return reinterpret_cast<Function>(found);
}

// O_CREAT and O_TMPFILE are the flags that come with a mode argument.
bool takesMode(int flags) { return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE; }

}  // namespace

// What is learned stays in the state after the scope ends, so several Learning scopes add up.
Learning::Learning() { mode = Mode::Learning; }

Learning::~Learning() { mode = Mode::Idle; }

// The list is emptied before the mode changes, so an open seen under the new mode cannot be wiped
// by this constructor.
Armed::Armed(Reaction reaction) {
  {
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.unexpected.clear();
  }
  mode = reaction == Reaction::Abort ? Mode::ArmedAbort : Mode::ArmedRecord;
}

Armed::~Armed() { mode = Mode::Idle; }

// Returns a copy made under the lock. The list lasts until the next Armed is constructed, which
// empties it.
std::vector<std::string> Armed::unexpectedOpens() const {
  State& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  return s.unexpected;
}

void allowLazyLoads() {
  // Each folder ends in '/', which makes allow() store it as a prefix.
  for (const char* folder : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/noto/",
                             "/usr/share/fonts/truetype/wqy/", "/usr/share/libthai/"}) {
    allow(folder);
  }
}

// The prefix need not end at a folder: "/tmp/run" also admits "/tmp/run2/x".
void allowPathsStartingWith(const std::string& prefix) {
  State& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  s.prefixes.push_back(prefix);
}

// The last character decides: "/a/b/" admits what lies under that folder, while "/a/b" admits just
// that one path. The prefix is added directly because allowPathsStartingWith() would lock the same
// non-recursive mutex again.
void allow(const std::string& folderOrFile) {
  State& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  if (!folderOrFile.empty() && folderOrFile.back() == '/') {
    s.prefixes.push_back(folderOrFile);
  } else {
    s.files.insert(folderOrFile);
  }
}

}  // namespace fuzz_guard

using fuzz_guard::observe;

// A macro, since va_start must run in the variadic function itself. Reading an argument the caller
// did not pass is undefined, so the mode is fetched only when the flags call for one and is
// otherwise 0, which the real call ignores.
#define FUZZ_GUARD_MODE_ARGUMENT(flags)  \
  mode_t mode = 0;                       \
  if (fuzz_guard::takesMode(flags)) {    \
    va_list arguments;                   \
    va_start(arguments, flags);          \
    mode = mode_t(va_arg(arguments, int)); \
    va_end(arguments);                   \
  }

extern "C" {

int open(const char* path, int flags, ...) {
  FUZZ_GUARD_MODE_ARGUMENT(flags)
  observe(path);
  // Looked up at the first call and kept for later ones. The real call comes last, so the errno it
  // sets reaches the caller unchanged by the guard.
  static const auto real = fuzz_guard::next<int (*)(const char*, int, ...)>("open");
  return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  FUZZ_GUARD_MODE_ARGUMENT(flags)
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(const char*, int, ...)>("open64");
  return real(path, flags, mode);
}

// The path is observed as given and not joined with the directory, so a relative path is matched
// in its relative form.
int openat(int directory, const char* path, int flags, ...) {
  FUZZ_GUARD_MODE_ARGUMENT(flags)
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(int, const char*, int, ...)>("openat");
  return real(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
  FUZZ_GUARD_MODE_ARGUMENT(flags)
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(int, const char*, int, ...)>("openat64");
  return real(directory, path, flags, mode);
}

// The forms that fortified callers use.
int __open_2(const char* path, int flags) {
  // These forms have no mode argument, so there is no variable argument to fetch.
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(const char*, int)>("__open_2");
  return real(path, flags);
}

int __open64_2(const char* path, int flags) {
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(const char*, int)>("__open64_2");
  return real(path, flags);
}

int __openat_2(int directory, const char* path, int flags) {
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(int, const char*, int)>("__openat_2");
  return real(directory, path, flags);
}

int __openat64_2(int directory, const char* path, int flags) {
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(int, const char*, int)>("__openat64_2");
  return real(directory, path, flags);
}

int creat(const char* path, mode_t mode) {
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(const char*, mode_t)>("creat");
  return real(path, mode);
}

int creat64(const char* path, mode_t mode) {
  observe(path);
  static const auto real = fuzz_guard::next<int (*)(const char*, mode_t)>("creat64");
  return real(path, mode);
}

// The C library's fopen does not come through the open() above, so the stream functions need
// wrappers of their own.
FILE* fopen(const char* path, const char* how) {
  observe(path);
  static const auto real = fuzz_guard::next<FILE* (*)(const char*, const char*)>("fopen");
  return real(path, how);
}

FILE* fopen64(const char* path, const char* how) {
  observe(path);
  static const auto real = fuzz_guard::next<FILE* (*)(const char*, const char*)>("fopen64");
  return real(path, how);
}

FILE* freopen(const char* path, const char* how, FILE* stream) {
  // The path may be null, which asks to change the mode of the open stream; observe() ignores it.
  observe(path);
  static const auto real = fuzz_guard::next<FILE* (*)(const char*, const char*, FILE*)>("freopen");
  return real(path, how, stream);
}

FILE* freopen64(const char* path, const char* how, FILE* stream) {
  observe(path);
  static const auto real = fuzz_guard::next<FILE* (*)(const char*, const char*, FILE*)>("freopen64");
  return real(path, how, stream);
}

}  // extern "C"
