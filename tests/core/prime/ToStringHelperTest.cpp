/*
 * Checks the one-line text that ToStringHelper builds, a name followed by its entries in brackets.
 * A helper is given a name, and for a derived record also the text of its base; append then adds
 * entries in call order, and toString gives the whole. The tests compare that complete text, so
 * separators, order and dropped entries are all covered.
 */
#include <gtest/gtest.h>

#include <QSize>

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

namespace {

TEST(ToStringHelperTest, EntriesInOrder) {
  EXPECT_EQ(ToStringHelper("Room").toString(), "Room[]");
  ToStringHelper helper("Room");
  helper.append("m_isNull", false);
  helper.append("m_roomId", QString("12"));
  // A string literal converts to bool more readily than to QString in overload resolution.
  // Expecting "Team" and not "true" guards against literals ending up in the bool form of append.
  helper.append("m_roomName", "Team");
  EXPECT_EQ(helper.toString(), "Room[m_roomId=12, m_roomName=Team]");
}

// The flag is special only as the first entry, under exactly this name. The value "true" turns the
// whole body into Null and hides later entries; other values, even "True" or an empty one, just
// drop the flag. In second place it prints like an ordinary entry.
TEST(ToStringHelperTest, NullFlagOnlyCountsAsFirstEntry) {
  struct Case {
    QString firstName, firstValue, expected;
  };
  const Case cases[] = {
      {"m_isNull", "true", "Room[Null]"},
      {"m_isNull", "false", "Room[m_roomId=1]"},
      {"m_isNull", "True", "Room[m_roomId=1]"},
      {"m_isNull", "", "Room[m_roomId=1]"},
      {"m_IsNull", "true", "Room[m_IsNull=true, m_roomId=1]"},
      {"m_other", "true", "Room[m_other=true, m_roomId=1]"},
  };
  for (const Case& c : cases) {
    ToStringHelper helper("Room");
    helper.append(c.firstName, c.firstValue);
    helper.append("m_roomId", QString("1"));
    EXPECT_EQ(helper.toString(), c.expected) << c.firstName.toStdString() << "=" << c.firstValue.toStdString();
  }
  ToStringHelper second("Room");
  second.append("m_roomId", QString("1"));
  second.append("m_isNull", false);
  EXPECT_EQ(second.toString(), "Room[m_roomId=1, m_isNull=false]");
  ToStringHelper secondTrue("Room");
  secondTrue.append("m_roomId", QString("1"));
  secondTrue.append("m_isNull", true);
  EXPECT_EQ(secondTrue.toString(), "Room[m_roomId=1, m_isNull=true]");
  ToStringHelper onlyNull("Room");
  onlyNull.append("m_isNull", false);
  EXPECT_EQ(onlyNull.toString(), "Room[]");
}

// The body runs from the first "[" to a "]" at the very end, so "Base[Inner[x=1]]" yields
// "Inner[x=1]". Text without a name before the bracket, or without the closing one, is kept whole
// as one entry. An empty body adds no separator.
TEST(ToStringHelperTest, BaseTextBodyComesFirst) {
  struct Case {
    QString baseText, expected;
  };
  const Case cases[] = {
      {"Base[a=1, b=2]", "Derived[a=1, b=2, m_c=3]"},
      {"Base[]", "Derived[m_c=3]"},
      {"plain", "Derived[plain, m_c=3]"},
      {"[x]", "Derived[[x], m_c=3]"},
      {"Base[open", "Derived[Base[open, m_c=3]"},
      {"Base[Inner[x=1]]", "Derived[Inner[x=1], m_c=3]"},
  };
  for (const Case& c : cases) {
    ToStringHelper helper("Derived", c.baseText);
    helper.append("m_c", QString("3"));
    EXPECT_EQ(helper.toString(), c.expected) << c.baseText.toStdString();
  }
  EXPECT_EQ(ToStringHelper("Derived", "Base[Null]").toString(), "Derived[Null]");
  EXPECT_EQ(ToStringHelper("AcceptCallResponse", "Response[m_requestId=5, m_error=E[]]").toString(),
            "AcceptCallResponse[m_requestId=5, m_error=E[]]");
  EXPECT_EQ(ToStringHelper("Derived", "").toString(), "Derived[]");
}

// One trailing ".toString()" is cut from a name, matched by case, so "m_a.toString().toString()"
// keeps the first. If no name is left, the value stands alone without "=".
TEST(ToStringHelperTest, EntryNames) {
  ToStringHelper helper("X");
  helper.append("m_x.toString()", QString("v"));
  helper.append(".toString()", QString("alone"));
  helper.append("", QString("nameless"));
  helper.append("requestId()", QString("5"));
  helper.append("m_roomType.name()", QString("Group"));
  helper.append("m_a.toString().toString()", QString("w"));
  helper.append("m_y.tostring()", QString("z"));
  EXPECT_EQ(helper.toString(),
            "X[m_x=v, alone, nameless, requestId()=5, m_roomType.name()=Group, m_a.toString()=w, m_y.tostring()=z]");
}

// The order within a value depends on its container: the map prints by key, FlatSet sorted and
// without duplicates (42, 3, 17, 3 gives 3,17,42), and QList as given, repeats included. An enum
// prints as its number, so Green is 1.
TEST(ToStringHelperTest, ValueForms) {
  enum Color { Red, Green };
  ToStringHelper helper("V");
  helper.append("text", QString("a, b"));
  helper.append("utf8", "Grüße");
  helper.append("yes", true);
  helper.append("no", false);
  helper.append("map", QMap<QString, QString>{{"b", "2"}, {"a", "1"}});
  helper.append("emptyMap", QMap<QString, QString>());
  helper.append("size", QSize(640, 480));
  helper.append("ids", FlatSet<long long>{42, 3, 17, 3});
  helper.append("noIds", FlatSet<long long>());
  helper.append("types", QList<short>{5, -1, 5});
  helper.append("idList", QList<long long>{9, 8});
  helper.append("count", qint64(-65536));
  helper.append("port", quint16(443));
  helper.append("ratio", 0.1234567);
  helper.append("color", Green);
  EXPECT_EQ(helper.toString(),
            "V[text=a, b, utf8=Grüße, yes=true, no=false, map={a=1, b=2}, emptyMap={}, size=QSize[640x480], "
            "ids={3,17,42}, noIds={}, types={5,-1,5}, idList={9,8}, count=-65536, port=443, ratio=0.123457, "
            "color=1]");
}

TEST(ToStringHelperTest, ClassNameFromSignatureAsRecordsUseIt) {
  // A class in a namespace prints alone; outside any namespace the return type stays.
  EXPECT_EQ(ToStringHelper(StringUtil::shortClassNameFromFullMethodName(
                               "QString client_server_protocol::HandshakeRequest::toString() const"))
                .toString(),
            "HandshakeRequest[]");
  EXPECT_EQ(ToStringHelper(StringUtil::shortClassNameFromFullMethodName("QString HostPort::toString() const"))
                .toString(),
            "QString HostPort[]");
}

}  // namespace
