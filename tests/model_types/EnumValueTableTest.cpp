/*
 * Runs the EnumValueTable lookups on a small signed enum with gaps, where an entry's number
 * differs from its position in the table.
 */
#include <gtest/gtest.h>

#include "model_types/EnumValueTable.h"

namespace {

class Color {
 public:
  enum Value : qint8 { Red = -1, Green = 2, Blue = 5 };
  Color(Value value) : m_value(value) {}
  Value value() const { return m_value;}
 private:
  Value m_value;
};

constexpr EnumValueName<Color::Value> kNames[] = {
    {Color::Red, "Red"}, {Color::Green, "Green"}, {Color::Blue, "Blue"}};

TEST(EnumValueTableTest, LooksUpNamesNumbersAndValues) {
  EXPECT_EQ(EnumValueTable::nameOf(kNames, Color::Green), "Green");
  EXPECT_TRUE(EnumValueTable::nameOf(kNames, static_cast<Color::Value>(3)).isNull());
  EXPECT_EQ(EnumValueTable::number(Color::Red), -1);

  EXPECT_EQ(EnumValueTable::valueOf(kNames, 5), Color::Blue);
  EXPECT_EQ(EnumValueTable::valueOf(kNames, -1), Color::Red);
  // Narrowed to qint8, 255 would turn into -1 (Red) and 258 into 2 (Green), so both match an entry
  // unless the full int is compared.
  for (int outside : {0, 3, 6, 255, 258})  // a gap, past the end, wrapping into qint8
    EXPECT_FALSE(EnumValueTable::valueOf(kNames, outside).has_value()) << outside;

  // The list follows table order, which puts Blue at index 2.
  const QList<Color> all = EnumValueTable::values<Color>(kNames);
  ASSERT_EQ(all.size(), 3);
  EXPECT_EQ(all.at(2).value(), Color::Blue);
}

}  // namespace
