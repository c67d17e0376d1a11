// Lengths and counts in outside bytes must not make the readers allocate more than the bytes
// themselves justify: a 9-byte header that claims two billion items allocates nothing of the sort.
// The test watches every malloc of the thread through glibc's own entry points; sanitizer builds
// replace malloc themselves, so there it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "core/serialization/ArgReader.h"
#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/DataFrame.h"
#include "support/LogCapture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QUELDA_SANITIZED_MALLOC 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUELDA_SANITIZED_MALLOC 1
#endif

#if defined(__GLIBC__) && !defined(QUELDA_SANITIZED_MALLOC)
#define QUELDA_TRACKS_ALLOCATIONS 1

namespace {
thread_local bool t_tracking = false;
thread_local size_t t_largest = 0;

inline void note(size_t size) {
  if (t_tracking && size > t_largest) {
    t_largest = size;
  }
}
}  // namespace

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_calloc(size_t count, size_t size);

void* malloc(size_t size) noexcept {
  note(size);
  return __libc_malloc(size);
}
void* realloc(void* pointer, size_t size) noexcept {
  note(size);
  return __libc_realloc(pointer, size);
}
void* calloc(size_t count, size_t size) noexcept {
  note(count * size);
  return __libc_calloc(count, size);
}
}
#endif

// The sanitizers' allocator cannot be watched: their builds measure nothing here, and the
// ordinary build runs these cases (a case that only skipped would fail a run under CI).
#ifdef QUELDA_TRACKS_ALLOCATIONS
namespace {

size_t largestAllocationDuring(const std::function<void()>& work) {
  t_largest = 0;
  t_tracking = true;
  work();
  t_tracking = false;
  return t_largest;
}

class AllocationBound : public ::testing::Test {};

constexpr size_t kSmall = 1024;

// The watch itself must see Qt's allocations, or every bound below would hold trivially.
TEST_F(AllocationBound, SeesQtAllocations) {
  const size_t largest = largestAllocationDuring([] {
    QByteArray bytes(100000, 'x');
    QList<qint64> values(100000);
  });
  EXPECT_GE(largest, size_t(800000));
}

TEST_F(AllocationBound, HeadersClaimingHugeCountsAllocateNothingLarge) {
  const QList<const char*> inputs = {
      "12 FF FF FF 7F 00 00 00 00",  // Int64List of 2^31 - 1 items
      "15 FF FF FF 7F",              // DoubleList
      "18 FF FF FF 7F 61",           // ByteArray
      "1A FF FF FF 7F 61",           // String
      "1B FF FF FF 7F 00 00 00 00",  // StringList
      "1B 01 00 00 00 FF FF FF 7F",  // one text of 2^31 - 1 bytes
      "16 FF FF FF 7F 01 01",        // nested list
  };
  for (const char* hexText : inputs) {
    const QByteArray bytes = QByteArray::fromHex(hexText);
    const size_t largest = largestAllocationDuring([&] {
      ArgList list;
      EXPECT_FALSE(ArgList::fromByteArray(bytes, &list));
      ArgReader reader(bytes);
      reader.nextInt64List();
      ArgMap map;
      EXPECT_FALSE(ArgMap::fromByteArray(bytes, &map));
    });
    EXPECT_LT(largest, kSmall) << hexText;
  }
}

TEST_F(AllocationBound, FrameHeaderAtTheLimitAllocatesNothingUntilItsDataArrives) {
  QByteArray buffer = DataFrameSignature + QByteArray::fromHex("00 00 80 00 00 00 00 00") + QByteArray(100, 'x');
  const size_t largest = largestAllocationDuring([&] {
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(DataFrame::readFrom(&buffer, DataFrame::DefaultMaxDataLength).isNull());
    }
  });
  EXPECT_LT(largest, kSmall);
  EXPECT_EQ(buffer.size(), 116);
}

TEST_F(AllocationBound, RawReaderRefusesCountsBeyondTheData) {
  const QByteArray bytes(16, '\0');
  const size_t largest = largestAllocationDuring([&] {
    ByteArrayReader reader(&bytes);
    EXPECT_TRUE(reader.readInt64List(std::numeric_limits<long long>::max()).isEmpty());
    EXPECT_TRUE(reader.readInt64List(1LL << 40).isEmpty());
    QByteArray out;
    EXPECT_FALSE(reader.readByteArray(1LL << 40, &out));
  });
  EXPECT_LT(largest, kSmall);
}

// The one allocation that grows with the input is the index of element positions: 8 bytes per
// element of at least 2 bytes, with the list's growth on top.
TEST_F(AllocationBound, ValidListsAllocateInProportionToTheirBytes) {
  ArgList many;
  for (int i = 0; i < 100000; ++i) {
    many.appendBool(true);
  }
  const QByteArray bytes = many.data();
  const size_t largest = largestAllocationDuring([&] {
    ArgList parsed;
    EXPECT_TRUE(ArgList::fromByteArray(bytes, &parsed));
  });
  EXPECT_LE(largest, size_t(bytes.size()) * 8 + kSmall);
}

}  // namespace

#endif  // QUELDA_TRACKS_ALLOCATIONS
