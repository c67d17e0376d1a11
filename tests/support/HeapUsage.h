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

inline qint64 heapBytesInUse() {
#if defined(QUELDA_HEAP_USAGE_FROM_ASAN)
  return qint64(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = ::mallinfo2();
  return qint64(info.uordblks + info.hblkhd);
#endif
}
