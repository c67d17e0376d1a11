/*
 * Checks the conversion of text to integers and floating-point numbers. Most integer cases pass
 * through three helpers that start the output at 7 and look at both the returned flag and the
 * value, so a failed read that still writes is caught. The cases cover the limits of each width,
 * the number bases, blanks around the number, and text that is no number.
 */
#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <limits>

#include "core/prime/Scalars.h"
#include "support/LogCapture.h"

namespace {

// Reads text into a T that starts at a sentinel; gives the read value or the sentinel.
template <typename T>
std::pair<bool, T> read(const QString& text, int base, T sentinel) {
  // The target has exactly type T, since the type of the pointer decides which range applies.
  T value = sentinel;
  const bool ok = Scalars::fromString(text, &value, base);
  return {ok, value};
}

template <typename T>
void expectRead(const QString& text, int base, T expected) {
  // Callers name T themselves: deduced from an argument such as -128 it would be int, and the
  // narrow widths would go untested. No expected value in this file is 7, so the sentinel cannot
  // pass for a result.
  const auto [ok, value] = read<T>(text, base, T(7));
  EXPECT_TRUE(ok) << text.toStdString();
  EXPECT_EQ(value, expected) << text.toStdString();
}

template <typename T>
void expectFail(const QString& text, int base = 10) {
  const auto [ok, value] = read<T>(text, base, T(7));
  EXPECT_FALSE(ok) << text.toStdString();
  EXPECT_EQ(value, T(7)) << text.toStdString();
}

TEST(ScalarsTest, RangeLimitsOfEveryIntegerWidth) {
  expectRead<signed char>("-128", 10, -128);
  expectRead<signed char>("127", 10, 127);
  expectFail<signed char>("-129");
  expectFail<signed char>("128");
  expectRead<unsigned char>("255", 10, 255);
  // Cut down to eight bits, 300 would become 44 and 256 would become 0, so both must be refused
  // rather than narrowed.
  expectFail<unsigned char>("300");
  expectFail<unsigned char>("256");
  expectRead<short>("-32768", 10, -32768);
  expectFail<short>("32768");
  expectRead<unsigned short>("65535", 10, 65535);
  expectFail<unsigned short>("65536");
  expectRead<int>("-2147483648", 10, std::numeric_limits<int>::min());
  expectRead<int>("2147483647", 10, 2147483647);
  expectFail<int>("2147483648");
  expectFail<int>("-2147483649");
  expectRead<unsigned int>("4294967295", 10, 4294967295u);
  expectFail<unsigned int>("4294967296");
  expectRead<long long>("-9223372036854775808", 10, std::numeric_limits<long long>::min());
  expectRead<long long>("9223372036854775807", 10, std::numeric_limits<long long>::max());
  expectFail<long long>("9223372036854775808");
  expectRead<unsigned long long>("18446744073709551615", 10, std::numeric_limits<unsigned long long>::max());
  expectFail<unsigned long long>("18446744073709551616");
  // On platforms where std::int64_t is long, it is a type of its own beside long long, so the
  // fixed-width names are tried as well.
  expectRead<std::int64_t>("-9223372036854775808", 10, std::numeric_limits<std::int64_t>::min());
  expectRead<std::uint64_t>("18446744073709551615", 10, std::numeric_limits<std::uint64_t>::max());
  expectFail<std::uint64_t>("-1");
}

TEST(ScalarsTest, MinusSignFailsForUnsignedWidths) {
  expectFail<unsigned char>("-1");
  expectFail<unsigned short>("-1");
  expectFail<unsigned int>("-1");
  expectFail<unsigned long long>("-1");
  // The sign itself is refused, not just a negative value: -0 would fit. C's strtoul, by contrast,
  // accepts a minus and wraps the result.
  expectFail<unsigned int>(" -0");
}

TEST(ScalarsTest, BasesAndBlanks) {
  expectRead<unsigned char>("ff", 16, 255);
  expectRead<unsigned char>("FF", 16, 255);
  // Base 0 takes the base from the prefix: "0x1f" is read as hexadecimal, 31, and "010" as octal,
  // 8.
  expectRead<int>("0x1f", 0, 31);
  expectRead<int>("010", 0, 8);
  expectRead<int>("101", 2, 5);
  expectRead<int>("z", 36, 35);
  expectRead<int>(" 12 ", 10, 12);
  expectRead<int>("\t-12\n", 10, -12);
  expectRead<int>("+12", 10, 12);
  // Bases 1, 37 and -1 lie outside 2 to 36 and fail even though "12" is otherwise a number.
  expectFail<int>("12", 1);
  expectFail<int>("12", 37);
  expectFail<int>("12", -1);
}

TEST(ScalarsTest, NonNumbersFailAndKeepOutputSilently) {
  LogCapture log;
  // The whole text has to be a number in the given base: leading digits are not enough, group
  // separators are refused, and base 10 does not accept the "0x" prefix.
  for (const QString& text : {QString("12abc"), QString("1,000"), QString("1 000"), QString(""), QString("   "),
                              QString("-"), QString("1.5"), QString("1e3"), QString("0x10")}) {
    expectFail<int>(text);
    expectFail<long long>(text);
    expectFail<unsigned short>(text);
  }
  expectFail<int>("g", 16);
  EXPECT_EQ(log.count(), 0);
}

TEST(ScalarsTest, FloatingPoint) {
  double d = 7;
  EXPECT_TRUE(Scalars::fromString(QString("1.5"), &d));
  EXPECT_EQ(d, 1.5);
  EXPECT_TRUE(Scalars::fromString(QString(" -2.5e3 "), &d));
  EXPECT_EQ(d, -2500.0);
  EXPECT_TRUE(Scalars::fromString(QString("1e308"), &d));
  EXPECT_EQ(d, 1e308);

  // The decimal separator is a point, so "1,5" fails, and 1e400 is beyond the largest double,
  // about 1.8e308.
  for (const QString& text : {QString("1,5"), QString("abc"), QString(""), QString("1e400"), QString("1.5x")}) {
    // Reset in every round, because the reads above have changed d and a failure must be seen to
    // keep the 7.
    d = 7;
    EXPECT_FALSE(Scalars::fromString(text, &d)) << text.toStdString();
    EXPECT_EQ(d, 7);
  }

  float f = 7;
  EXPECT_TRUE(Scalars::fromString(QString("0.25"), &f));
  EXPECT_EQ(f, 0.25f);
  // 1e39 fits a double but not a float, whose maximum is about 3.4e38. The read of "x" after it
  // relies on f still being 7.
  f = 7;
  EXPECT_FALSE(Scalars::fromString(QString("1e39"), &f));  // overflows single precision
  EXPECT_EQ(f, 7.0f);
  EXPECT_FALSE(Scalars::fromString(QString("x"), &f));
  EXPECT_EQ(f, 7.0f);
}

}  // namespace
