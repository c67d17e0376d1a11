#pragma once
// The bytes a test process holds on its heap right now, for tests that bound what an input can make
// the client allocate. Under AddressSanitizer its own allocator's count (its allocator replaces
// glibc's, and freed blocks wait in its quarantine), otherwise glibc's, arenas and mapped blocks.
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define QUELDA_HEAP_USAGE_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELDA_HEAP_USAGE_FROM_ASAN 1
#endif
#endif

#if defined(QUELDA_HEAP_USAGE_FROM_ASAN)
#include <cstddef>
// Declared here: GCC ships no header for the sanitizer allocator's statistics.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>

inline qint64 heapBytesInUse() {
#if defined(QUELDA_HEAP_USAGE_FROM_ASAN)
  return qint64(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = ::mallinfo2();
  return qint64(info.uordblks + info.hblkhd);
#endif
}

// The most memory the process has held resident since the last resetPeakResident() (or since it
// began): a step between the two that raises it by much took, and touched, that much at some
// moment, however briefly. -1 when the system does not tell.
inline qint64 peakResidentBytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  qint64 kilobytes = -1;
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kilobytes = std::strtoll(line + 6, nullptr, 10);
  }
  std::fclose(status);
  return kilobytes < 0 ? -1 : kilobytes * 1024;
}

// Brings the peak down to what is resident now, so that what an earlier test held does not hide
// what the next step takes.
inline void resetPeakResident() {
  if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", clear);
    std::fclose(clear);
  }
}
