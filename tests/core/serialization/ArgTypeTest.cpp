#include <gtest/gtest.h>

#include "core/serialization/ArgType.h"

TEST(ArgType, NamesAndNumbersFollowTheWireTags) {
  const QList<ArgType> all = ArgType::all();
  ASSERT_EQ(all.size(), 36);
  const QStringList expected = {
      "Invalid",    "Bool",       "Int8",      "UInt8",      "Int16",     "UInt16",        "Int32",
      "UInt32",     "Int64",      "UInt64",    "Float",      "Double",    "Int8List",      "UInt8List",
      "Int16List",  "UInt16List", "Int32List", "UInt32List", "Int64List", "UInt64List",    "FloatList",
      "DoubleList", "ArgList",    "BitArray",  "ByteArray",  "ByteArrayList", "String",    "StringList",
      "Point",      "PointF",     "Size",      "SizeF",      "Line",      "LineF",         "Rect",
      "RectF"};
  for (int i = 0; i < all.size(); ++i) {
    EXPECT_EQ(int(all[i].value()), i);
    EXPECT_EQ(all[i].name(), expected[i]);
  }
}

TEST(ArgType, FromIntMapsOutOfRangeToInvalid) {
  for (int value : {0, -1, -128, 36, 127, 128, 255, 1000}) {
    EXPECT_EQ(ArgType::fromInt(value), ArgType(ArgType::Invalid)) << value;
  }
  EXPECT_EQ(ArgType::fromInt(1), ArgType(ArgType::Bool));
  EXPECT_EQ(ArgType::fromInt(35), ArgType(ArgType::RectF));
}

TEST(ArgType, UnknownByteNamesItselfAsSignedNumber) {
  EXPECT_EQ(ArgType(static_cast<ArgType::Value>(36)).name(), "36");
  EXPECT_EQ(ArgType(static_cast<ArgType::Value>(200)).name(), "-56");
}

TEST(ArgType, OnlyTwentyEightTypesHaveAnElementForm) {
  int withForm = 0;
  for (ArgType type : ArgType::all()) {
    withForm += type.hasElementForm() ? 1 : 0;
  }
  EXPECT_EQ(withForm, 28);
  for (auto value : {ArgType::Invalid, ArgType::BitArray, ArgType::ByteArrayList, ArgType::PointF, ArgType::SizeF,
                     ArgType::Line, ArgType::LineF, ArgType::RectF}) {
    EXPECT_FALSE(ArgType(value).hasElementForm()) << ArgType(value).name().toStdString();
  }
}
