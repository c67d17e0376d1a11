/*
 * Covers four small helpers that do not depend on each other. The index range is half-open and
 * carries a null flag beside its two numbers. The property helpers reach only properties declared
 * in a QObject's class. The exception carries a place next to its message, and the environment
 * class answers with fixed values.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "core/prime/ApnsEnvironment.h"
#include "core/prime/DataLayerException.h"
#include "core/prime/ObjectUtil.h"
#include "core/prime/StartEndRange.h"

namespace {

TEST(StartEndRangeTest, Basics) {
  const StartEndRange null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.startIndex(), 0);
  EXPECT_EQ(null.endIndex(), 0);
  EXPECT_TRUE(null.isEmpty());
  // The end is exclusive: (2, 5) holds 2, 3 and 4, so its length is 3 and 5 is outside.
  const StartEndRange range(2, 5);
  EXPECT_FALSE(range.isNull());
  EXPECT_EQ(range.length(), 3);
  EXPECT_FALSE(range.isEmpty());
  EXPECT_FALSE(range.isInRange(1));
  EXPECT_TRUE(range.isInRange(2));
  EXPECT_TRUE(range.isInRange(4));
  EXPECT_FALSE(range.isInRange(5));
  EXPECT_FALSE(StartEndRange(0, 0) == null);  // the null flag counts
  EXPECT_NE(StartEndRange(0, 0), null);
  EXPECT_EQ(StartEndRange(2, 5), range);
  EXPECT_TRUE(StartEndRange(3, 3).isEmpty());
  EXPECT_EQ(StartEndRange(5, 2).length(), -3);  // not checked
}

TEST(StartEndRangeTest, IntersectedAndShifted) {
  // The overlap runs from the larger start to the smaller end, here (5, 5). Since the start is not
  // below the end, the result is the null range and not an empty one at 5.
  EXPECT_EQ(StartEndRange(2, 5).intersected(StartEndRange(5, 9)), StartEndRange());
  EXPECT_EQ(StartEndRange(2, 5).intersected(StartEndRange(3, 9)), StartEndRange(3, 5));
  EXPECT_EQ(StartEndRange(3, 9).intersected(StartEndRange(2, 5)), StartEndRange(3, 5));
  EXPECT_EQ(StartEndRange(0, 9).intersected(StartEndRange(2, 5)), StartEndRange(2, 5));
  EXPECT_EQ(StartEndRange(2, 5).intersected(StartEndRange(7, 9)), StartEndRange());
  EXPECT_EQ(StartEndRange(1, 4).intersected(StartEndRange()), StartEndRange());  // (1,0): start not below end
  // Both sides come to start 0 and end 0, so they must give the same result.
  EXPECT_EQ(StartEndRange(-4, 4).intersected(StartEndRange()), StartEndRange(0, 0).intersected(StartEndRange()));
  EXPECT_EQ(StartEndRange(-4, 4).intersected(StartEndRange(-2, 1)), StartEndRange(-2, 1));
  // Shifting a null range moves its zero indices and drops the null flag, so the result is an
  // ordinary empty range at 4.
  EXPECT_EQ(StartEndRange().shiftedRight(4), StartEndRange(4, 4));
  EXPECT_FALSE(StartEndRange().shiftedRight(4).isNull());
  EXPECT_EQ(StartEndRange(5, 8).shiftedLeft(5), StartEndRange(0, 3));
}

TEST(StartEndRangeTest, ToString) {
  EXPECT_EQ(StartEndRange(2, 5).toString(), "StartEndRange[m_startIndex=2, m_endIndex=5]");
  // The text does not show the null flag; a null range prints its two zero indices.
  EXPECT_EQ(StartEndRange().toString(), "StartEndRange[m_startIndex=0, m_endIndex=0]");
  EXPECT_EQ(StartEndRange(-1, 3).toString(), "StartEndRange[m_startIndex=-1, m_endIndex=3]");
}

TEST(ObjectUtilTest, DeclaredPropertiesOnly) {
  QObject object;
  object.setObjectName("first");
  // The class declares no such property, so Qt stores it as a dynamic one on this object alone.
  object.setProperty("dynamicOne", 5);

  EXPECT_EQ(ObjectUtil::getStaticProperty(&object, "objectName").toString(), "first");
  EXPECT_FALSE(ObjectUtil::getStaticProperty(&object, "dynamicOne").isValid());
  EXPECT_FALSE(ObjectUtil::getStaticProperty(&object, "noSuchProperty").isValid());
  EXPECT_FALSE(ObjectUtil::getStaticProperty(nullptr, "objectName").isValid());

  EXPECT_TRUE(ObjectUtil::setStaticProperty(&object, "objectName", QString("second")));
  EXPECT_EQ(object.objectName(), "second");
  // QObject::setProperty would store the 6 here and would create "noSuchProperty" below. The
  // helper returns false instead, and the old 5 stays.
  EXPECT_FALSE(ObjectUtil::setStaticProperty(&object, "dynamicOne", 6));
  EXPECT_EQ(object.property("dynamicOne").toInt(), 5);
  EXPECT_FALSE(ObjectUtil::setStaticProperty(&object, "noSuchProperty", 1));
  EXPECT_FALSE(ObjectUtil::setStaticProperty(nullptr, "objectName", QString("x")));
}

TEST(DataLayerExceptionTest, CarriesPlaceAndUtf8Message) {
  const DataLayerException exception("bool Storage::open():42", "Cannot open \"db\" – Ärger");
  EXPECT_EQ(exception.place(), "bool Storage::open():42");
  // what() gives the message alone, in UTF-8; the place appears only in place() and toString().
  EXPECT_STREQ(exception.what(), "Cannot open \"db\" – Ärger");
  EXPECT_EQ(exception.toString(), "DataLayerException at bool Storage::open():42 - Cannot open \"db\" – Ärger");
  try {
    throw DataLayerException("p:1", "m");
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "m");
  }
}

TEST(ApnsEnvironmentTest, ProductionBuild) {
  // Type 0 goes together with isProduction() being true and isDevelopment() false, so the three
  // answers have to change together.
  EXPECT_EQ(ApnsEnvironment::type(), 0);
  EXPECT_TRUE(ApnsEnvironment::isProduction());
  EXPECT_FALSE(ApnsEnvironment::isDevelopment());
}

}  // namespace
