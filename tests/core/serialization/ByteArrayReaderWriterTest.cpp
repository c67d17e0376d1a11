#include <gtest/gtest.h>

#include <limits>

#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"
#include "support/HexBytes.h"

namespace {

TEST(ByteArrayWriter, WritesLittleEndianWithoutTagsOrLengths) {
  ByteArrayWriter writer;
  writer.writeInt32(1);
  writer.writeUInt16(0x7F00);
  writer.writeDouble(1.0);
  writer.writeInt8(-1);
  writer.writeUInt8(0x80);
  writer.writeInt16(-2);
  writer.writeUInt32(0xAABBCCDD);
  writer.writeInt64(-2);
  writer.writeUInt64(0x0102030405060708ULL);
  writer.writeFloat(-2.0f);
  writer.writeByteArray("ab");
  writer.writeInt64List({1, -1});
  EXPECT_EQ(QByteArray(writer).toHex(' '), hex("01 00 00 00"
                                               "00 7F"
                                               "00 00 00 00 00 00 F0 3F"
                                               "FF"
                                               "80"
                                               "FE FF"
                                               "DD CC BB AA"
                                               "FE FF FF FF FF FF FF FF"
                                               "08 07 06 05 04 03 02 01"
                                               "00 00 00 C0"
                                               "61 62"
                                               "01 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF")
                                               .toHex(' '));
}

TEST(ByteArrayWriter, RawDataWithNegativeLengthIsAZeroTerminatedText) {
  ByteArrayWriter writer;
  writer.writeRawData("abc", -1);
  writer.writeRawData(nullptr, -1);
  writer.writeRawData("xyz", 2);
  writer.writeRawData(nullptr, 0);
  EXPECT_EQ(QByteArray(writer), QByteArray("abcxy"));
}

TEST(ByteArrayReader, EveryWidthReadsBackWhatWasWritten) {
  ByteArrayWriter writer;
  writer.writeInt8(std::numeric_limits<signed char>::min());
  writer.writeUInt8(255);
  writer.writeInt16(std::numeric_limits<short>::min());
  writer.writeUInt16(65535);
  writer.writeInt32(std::numeric_limits<int>::min());
  writer.writeUInt32(std::numeric_limits<unsigned int>::max());
  writer.writeInt64(std::numeric_limits<long long>::min());
  writer.writeUInt64(std::numeric_limits<unsigned long long>::max());
  writer.writeFloat(0.1f);
  writer.writeDouble(0.1);
  const QByteArray bytes = writer;
  ByteArrayReader reader(&bytes);
  EXPECT_EQ(reader.readInt8(), std::numeric_limits<signed char>::min());
  EXPECT_EQ(reader.readUInt8(), 255);
  EXPECT_EQ(reader.readInt16(), std::numeric_limits<short>::min());
  EXPECT_EQ(reader.readUInt16(), 65535);
  EXPECT_EQ(reader.readInt32(), std::numeric_limits<int>::min());
  EXPECT_EQ(reader.readUInt32(), std::numeric_limits<unsigned int>::max());
  EXPECT_EQ(reader.readInt64(), std::numeric_limits<long long>::min());
  EXPECT_EQ(reader.readUInt64(), std::numeric_limits<unsigned long long>::max());
  EXPECT_EQ(reader.readFloat(), 0.1f);
  EXPECT_EQ(reader.readDouble(), 0.1);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.pos(), bytes.size());
}

TEST(ByteArrayReader, EmptyArray) {
  const QByteArray bytes;
  ByteArrayReader reader(&bytes);
  EXPECT_EQ(reader.pos(), 0);
  EXPECT_EQ(reader.bytesLeft(), 0);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_TRUE(reader.seek(0));
  EXPECT_FALSE(reader.seek(1));
  EXPECT_EQ(reader.readInt8(), 0);
  EXPECT_EQ(reader.pos(), 0);
  EXPECT_TRUE(reader.readRemaining().isEmpty());
  QList<long long> values = {9};
  EXPECT_TRUE(reader.readInt64List(&values, -1));
  EXPECT_TRUE(values.isEmpty());
  values = {9};
  EXPECT_FALSE(reader.readInt64List(&values, 1));
  EXPECT_EQ(values, QList<long long>{9});
}

TEST(ByteArrayReader, ShortReadsLeaveThePositionAndOutput) {
  const QByteArray bytes = hex("01 02 03");
  ByteArrayReader reader(&bytes);
  EXPECT_EQ(reader.readUInt16(), 0x0201);
  EXPECT_EQ(reader.pos(), 2);
  EXPECT_EQ(reader.readUInt16(), 0);
  EXPECT_EQ(reader.pos(), 2);
  int wide = 42;
  EXPECT_FALSE(reader.readInt32(&wide));
  EXPECT_EQ(wide, 42);
  unsigned char byte = 0;
  EXPECT_TRUE(reader.readUInt8(&byte));
  EXPECT_EQ(byte, 3);
  EXPECT_TRUE(reader.atEnd());
}

TEST(ByteArrayReader, SignedAndUnsignedViews) {
  const QByteArray bytes = hex("FF FF");
  ByteArrayReader reader(&bytes);
  EXPECT_EQ(reader.readInt8(), -1);
  ASSERT_TRUE(reader.seek(0));
  EXPECT_EQ(reader.readUInt8(), 255);
  ASSERT_TRUE(reader.seek(0));
  EXPECT_EQ(reader.readInt16(), -1);
}

TEST(ByteArrayReader, SeekAndByteRuns) {
  const QByteArray bytes = hex("0A 0B 0C");
  ByteArrayReader reader(&bytes);
  EXPECT_TRUE(reader.seek(3));
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.seek(-1));
  EXPECT_FALSE(reader.seek(4));
  EXPECT_EQ(reader.pos(), 3);
  ASSERT_TRUE(reader.seek(1));

  QByteArray out = "kept";
  EXPECT_TRUE(reader.readByteArray(0, &out));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(reader.pos(), 1);
  out = "kept";
  EXPECT_FALSE(reader.readByteArray(-1, &out));
  EXPECT_FALSE(reader.readByteArray(reader.bytesLeft() + 1, &out));
  // Counts near the 64-bit limit must not wrap the bounds check around.
  EXPECT_FALSE(reader.readByteArray(std::numeric_limits<long long>::max(), &out));
  EXPECT_FALSE(reader.isNextDataAvailable(std::numeric_limits<long long>::max()));
  EXPECT_EQ(out, QByteArray("kept"));
  EXPECT_EQ(reader.pos(), 1);
  EXPECT_TRUE(reader.readByteArray(2, &out));
  EXPECT_EQ(out, hex("0B 0C"));
  EXPECT_TRUE(reader.atEnd());
}

TEST(ByteArrayReader, Int64ListCountsOnlyWholeValues) {
  ByteArrayWriter writer;
  writer.writeInt64List({-1, 2});
  writer.writeRawData("tail", 4);
  const QByteArray bytes = writer;
  ByteArrayReader reader(&bytes);
  EXPECT_TRUE(reader.readInt64List(3).isEmpty());
  EXPECT_EQ(reader.pos(), 0);
  EXPECT_TRUE(reader.readInt64List(std::numeric_limits<long long>::max()).isEmpty());
  QList<long long> out;
  EXPECT_FALSE(reader.readInt64List(&out, -2));
  EXPECT_EQ(reader.readInt64List(-1), (QList<long long>{-1, 2}));
  EXPECT_EQ(reader.pos(), 16);
  EXPECT_EQ(reader.readRemaining(), QByteArray("tail"));
  EXPECT_TRUE(reader.atEnd());
}

TEST(ByteArrayReader, Int64ListWithExactCount) {
  ByteArrayWriter writer;
  writer.writeInt64List({7, 8, 9});
  const QByteArray bytes = writer;
  ByteArrayReader reader(&bytes);
  EXPECT_EQ(reader.readInt64List(2), (QList<long long>{7, 8}));
  EXPECT_TRUE(reader.readInt64List(0).isEmpty());
  EXPECT_EQ(reader.readInt64List(1), QList<long long>{9});
}

}  // namespace
