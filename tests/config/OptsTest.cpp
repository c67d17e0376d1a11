/*
 * Checks how typed values go into an Opts tree and come back out. The setters leave text in the
 * tree, so a case writes with a setter, looks at the text with getString and reads it with the
 * typed getter; putString plants bad text to reach a getter's fallback to the caller's default. A
 * slash in a key steps into a child, and a string list is kept as a child of its own. Later cases
 * cover copying, equality, merging and the printed forms, where the order of entries counts.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "config/Opts.h"
#include "support/LogCapture.h"

TEST(Opts, PathsCreateChildrenOnWriteOnly) {
  Opts opts;
  opts.putString("a/b/c", "x");
  // Asserted, not merely expected: the following lines dereference these pointers, so a null one
  // has to end the case here.
  ASSERT_NE(opts.children().findChild("a"), nullptr);
  ASSERT_NE(opts.children().findChild("a")->children().findChild("b"), nullptr);
  EXPECT_EQ(opts.children().findChild("a")->children().findChild("b")->getString("c", "d"), "x");
  EXPECT_EQ(opts.getString("a/b/c", "d"), "x");

  // Equality covers children too, so this snapshot would also reveal an empty q or q/r child left
  // behind by a read.
  const Opts before = opts;
  EXPECT_EQ(opts.getString("a/x", "d"), "d");
  EXPECT_EQ(opts.getString("q/r/s", "d"), "d");
  // The overload with an output pointer reports absence through its result and leaves the target
  // alone, so a preset value survives.
  QString out = "untouched";
  EXPECT_FALSE(opts.getString("a/b/missing", &out));
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(opts, before);  // reading created nothing
}

TEST(Opts, RewritingKeepsPositionAndValuesAndChildrenCoexist) {
  Opts opts;
  opts.putString("k1", "1");
  opts.putString("k2", "2");
  opts.putString("k1", "3");
  ASSERT_EQ(opts.values().size(), 2);
  EXPECT_EQ(opts.values().entryAt(0).m_key, "k1");
  EXPECT_EQ(opts.values().entryAt(0).m_value, "3");
  EXPECT_EQ(opts.values().entryAt(1).m_key, "k2");
  // Index 5 is past the two entries and has to yield an entry with an empty key.
  EXPECT_EQ(opts.values().entryAt(5).m_key, QString());

  // The list lives in a child named k while the string is a value named k, so neither write
  // displaces the other.
  opts.putString("k", "v");
  opts.putStringList("k", {"x", "y"});
  EXPECT_EQ(opts.getString("k", "d"), "v");
  EXPECT_EQ(opts.getStringList("k", QStringList{"d"}), (QStringList{"x", "y"}));
}

TEST(Opts, Booleans) {
  Opts opts;
  opts.putBool("t", true);
  opts.putBool("f", false);
  EXPECT_EQ(opts.getString("t", ""), "TRUE");
  EXPECT_EQ(opts.getString("f", ""), "FALSE");

  // Outer spaces and letter case are ignored, but yes, 1 and an empty text are not booleans: they
  // give the default and log.
  const struct {
    const char* text;
    bool expected;
    bool logs;
  } cases[] = {{"true", true, false}, {"  TRUE ", true, false}, {"False", false, false},
               {"yes", true, true},   {"1", true, true},        {"", true, true}};
  for (const auto& c : cases) {
    LogCapture log;
    opts.putString("b", c.text);
    // The default is true, so only the False row proves parsing by its result. For the others the
    // log flag tells a parsed true from a defaulted one.
    EXPECT_EQ(opts.getBool("b", true), c.expected) << c.text;
    EXPECT_EQ(log.contains(QtCriticalMsg, "Invalid strValue:"), c.logs) << c.text;
  }
  // The message quotes the text after trimming and upper-casing, so " yes " appears as YES. The
  // missing key returns its default silently, which keeps the count at 1.
  LogCapture log;
  opts.putString("b", " yes ");
  opts.getBool("b", false);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Invalid strValue: \"YES\" ; TRUE or FALSE expected."));
  EXPECT_FALSE(opts.getBool("missing", false));
  EXPECT_EQ(log.count(), 1);
}

TEST(Opts, IntegersOfEveryWidth) {
  Opts opts;
  struct Case {
    const char* text;
    // Widening to qint64 lets getters of different widths share one table.
    std::function<qint64(const Opts&)> read;
    qint64 expected;
    bool logs;
  };
  // No accepted row expects 7, so a result of 7 means the text was refused. Limits follow the
  // type: 127 fits qint8, while 128 falls back instead of wrapping to -128. Outer spaces are
  // dropped, yet an inner space, a hex prefix and a thousands comma are refused, as is a negative
  // number for an unsigned type.
  const Case cases[] = {
      {"127", [](const Opts& o) { return o.getInt8("v", 7); }, 127, false},
      {"128", [](const Opts& o) { return o.getInt8("v", 7); }, 7, true},
      {"-129", [](const Opts& o) { return o.getInt8("v", 7); }, 7, true},
      {"255", [](const Opts& o) { return o.getUInt8("v", 7); }, 255, false},
      {"-1", [](const Opts& o) { return o.getUInt16("v", 7); }, 7, true},
      {"65535", [](const Opts& o) { return o.getUInt16("v", 7); }, 65535, false},
      {"-32768", [](const Opts& o) { return o.getInt16("v", 7); }, -32768, false},
      {" 42 ", [](const Opts& o) { return o.getInt32("v", 7); }, 42, false},
      {"4 2", [](const Opts& o) { return o.getInt32("v", 7); }, 7, true},
      {"0x10", [](const Opts& o) { return o.getInt32("v", 7); }, 7, true},
      {"2147483648", [](const Opts& o) { return o.getInt32("v", 7); }, 7, true},
      {"4294967295", [](const Opts& o) { return o.getUInt32("v", 7); }, 4294967295LL, false},
      {"-9223372036854775808", [](const Opts& o) { return o.getInt64("v", 7); }, std::numeric_limits<qint64>::min(),
       false},
      {"1,000", [](const Opts& o) { return o.getInt64("v", 7); }, 7, true},
      {"-5", [](const Opts& o) { return qint64(o.getUInt64("v", 7)); }, 7, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    opts.putString("v", c.text);
    EXPECT_EQ(c.read(opts), c.expected) << c.text;
    EXPECT_EQ(log.contains(QtCriticalMsg, "Cannot parse string"), c.logs) << c.text;
  }

  // The 8-bit types have to be written as numbers, not as characters. The largest quint64 shows
  // that unsigned values are not squeezed through a signed type.
  Opts written;
  written.putInt8("i8", -128);
  written.putUInt8("u8", 255);
  written.putInt64("i64", std::numeric_limits<qint64>::max());
  written.putUInt64("u64", std::numeric_limits<quint64>::max());
  EXPECT_EQ(written.getString("i8", ""), "-128");
  EXPECT_EQ(written.getString("u8", ""), "255");
  EXPECT_EQ(written.getInt64("i64", 0), std::numeric_limits<qint64>::max());
  EXPECT_EQ(written.getUInt64("u64", 0), std::numeric_limits<quint64>::max());
  EXPECT_EQ(written.getInt32("missing", 9), 9);
}

TEST(Opts, ParseFailureMessageNamesTextTypeKeyAndDefault) {
  LogCapture log;
  Opts opts;
  // The message quotes the trimmed text but the whole key path. Its doubled spaces belong to the
  // expected text, so rewording the log statement breaks this match.
  opts.putString("group/level", " high ");
  EXPECT_EQ(opts.getInt8("group/level", 3), 3);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot parse string \"high\" as  qint8  (found by name \"group/level\" ); "
                                          "Default value will be returned: 3 ."))
      << log.messages().join("\n").toStdString();
}

TEST(Opts, FloatingPointKeepsSixDigits) {
  Opts opts;
  // Six significant digits are kept, not six decimals: 1234567 is stored as 1.23457e+06 and reads
  // back as 1234570. A round trip can therefore change a value.
  opts.putDouble("pi", 3.14159265);
  opts.putDouble("tiny", 0.0000001);
  opts.putFloat("f", 1234567.0f);
  EXPECT_EQ(opts.getString("pi", ""), "3.14159");
  EXPECT_EQ(opts.getString("tiny", ""), "1e-07");
  EXPECT_EQ(opts.getString("f", ""), "1.23457e+06");
  EXPECT_DOUBLE_EQ(opts.getDouble("pi", 0), 3.14159);
  EXPECT_FLOAT_EQ(opts.getFloat("f", 0), 1234570.0f);

  LogCapture log;
  // 1e999 is well formed but too large for a float, and is treated like text that is no number.
  opts.putString("bad", "1e999");
  EXPECT_FLOAT_EQ(opts.getFloat("bad", 2.5f), 2.5f);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "as  float"));
  opts.putString("bad", "abc");
  EXPECT_DOUBLE_EQ(opts.getDouble("bad", 1.5), 1.5);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "as  double"));
}

TEST(Opts, IntegerLists) {
  Opts opts;
  opts.putInt32List("l", {1, -2, 3});
  EXPECT_EQ(opts.getString("l", ""), "1,-2,3");
  EXPECT_EQ(opts.getInt32List("l", {}), (QList<qint32>{1, -2, 3}));
  opts.putInt64List("big", {9000000000LL});
  EXPECT_EQ(opts.getInt64List("big", {}), (QList<qint64>{9000000000LL}));

  LogCapture log;
  // A stored empty string is a valid list without elements, so it wins over the default 7; only a
  // missing key gives the default. Neither case logs.
  opts.putString("empty", "");
  EXPECT_EQ(opts.getInt32List("empty", {7}), QList<qint32>());
  EXPECT_EQ(opts.getInt32List("missing", {7}), QList<qint32>{7});
  EXPECT_EQ(log.count(), 0);

  // One bad element rejects the whole list: 1 and 2 are not returned, and the message shows the
  // default in its stored form, 4,5.
  opts.putString("bad", "1,2,x");
  EXPECT_EQ(opts.getInt32List("bad", {4, 5}), (QList<qint32>{4, 5}));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot deserialize  qint32 list from string \"1,2,x\" (found by name "
                                          "\"bad\" ); Default value will be returned: \"4,5\" ."))
      << log.messages().join("\n").toStdString();
}

TEST(Opts, Rectangles) {
  Opts opts;
  // The stored numbers are left, top, width and height; QRect's own right and bottom would be 309
  // and 219.
  const QRect rect(10, 20, 300, 200);
  opts.putRect("r", rect);
  EXPECT_EQ(opts.getString("r", ""), "10,20,300,200");
  EXPECT_EQ(opts.getRect("r", QRect()), rect);

  const QRect fallback(1, 1, 1, 1);
  LogCapture log;
  // These texts fall back without a message, whereas 1,2,3 below is readable but has three numbers
  // instead of four, and is logged. The count is checked in between because one capture serves
  // both parts.
  for (const char* silent : {"", "a,b", "\"x"}) {
    opts.putString("r", silent);
    EXPECT_EQ(opts.getRect("r", fallback), fallback) << silent;
  }
  EXPECT_EQ(log.count(), 0);
  opts.putString("r", "1,2,3");
  EXPECT_EQ(opts.getRect("r", fallback), fallback);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "buffer.GetLength() != 4; buffer= \"1,2,3\""));
}

TEST(Opts, Dates) {
  Opts opts;
  opts.putDate("d", QDate(2024, 3, 5));
  EXPECT_EQ(opts.getString("d", ""), "05 Mar 2024");
  EXPECT_EQ(opts.getDate("d"), QDate(2024, 3, 5));
  LogCapture log;
  // An invalid QDate stands for unreadable text as well as for a missing key, and no log entry
  // tells the two apart.
  opts.putString("d", "2024-03-05");
  EXPECT_FALSE(opts.getDate("d").isValid());
  EXPECT_FALSE(opts.getDate("missing").isValid());
  EXPECT_EQ(log.count(), 0);
}

TEST(Opts, StringLists) {
  Opts opts;
  opts.putStringList("L", {"x", "y"});
  const Opts* child = opts.children().findChild("L");
  ASSERT_NE(child, nullptr);
  // Size comes first, then one entry per item named by its index, so two items make three values.
  ASSERT_EQ(child->values().size(), 3);
  EXPECT_EQ(child->values().entryAt(0).m_key, "Size");
  EXPECT_EQ(child->values().entryAt(0).m_value, "2");
  EXPECT_EQ(child->values().entryAt(1).m_key, "0");
  EXPECT_EQ(child->values().entryAt(2).m_value, "y");

  opts.putStringList("L", {"z"});
  EXPECT_EQ(opts.children().findChild("L")->values().size(), 2);  // no stale "1"
  EXPECT_EQ(opts.getStringList("L", QStringList()), QStringList{"z"});

  const QStringList fallback{"default"};
  const struct {
    const char* size;
    bool present;
  } sizes[] = {{"-1", false}, {"0", true}, {"-5", true}, {"2", false}};
  // A Size of -1 reads as no list, 0 and -5 as an empty one although item 0 exists, and 2 fails
  // because item 1 is missing.
  for (const auto& s : sizes) {
    Opts tree;
    tree.putString("S/Size", s.size);
    tree.putString("S/0", "only");
    // With Size 2, item 0 is there but item 1 is not; the marker shows that no partial list
    // reaches the caller.
    QStringList out{"untouched"};
    EXPECT_EQ(tree.getStringList("S", &out), s.present) << s.size;
    EXPECT_EQ(out, s.present ? QStringList() : QStringList{"untouched"}) << s.size;
  }
  EXPECT_EQ(opts.getStringList("missing", fallback), fallback);

  LogCapture log;
  Opts bad;
  // The message names Size, not S/Size, because the count is looked up inside the child S.
  bad.putString("S/Size", "many");
  EXPECT_EQ(bad.getStringList("S", fallback), fallback);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "(found by name \"Size\" )"));
}

TEST(Opts, CopiesAreDeepAndEqualityFollowsOrder) {
  Opts a;
  a.putString("x", "1");
  a.putString("y", "2");
  Opts b;
  b.putString("y", "2");
  b.putString("x", "1");
  EXPECT_NE(a, b);

  a.putString("c/v", "orig");
  Opts copy = a;
  EXPECT_EQ(copy, a);
  // If the copy shared its children with the source, this write would alter a as well.
  copy.getOrCreateChild("c")->putString("v", "changed");
  EXPECT_EQ(a.getString("c/v", ""), "orig");
  EXPECT_NE(copy, a);

  // The target already holds a child c with another value, which assignment has to replace.
  copy = a;
  EXPECT_EQ(copy, a);
  // Self-assignment must not discard the contents before copying from them.
  copy = copy;
  EXPECT_EQ(copy, a);

  EXPECT_EQ(a.getChild("c", Opts()).getString("v", ""), "orig");
  Opts fallback;
  fallback.putString("f", "1");
  EXPECT_EQ(a.getChild("none", fallback), fallback);
  // The overload taking an object uses its class name as the key, here QObject.
  QObject object;
  Opts byClass;
  byClass.putString("QObject/k", "v");
  EXPECT_EQ(byClass.getChild(&object, Opts()).getString("k", ""), "v");

  a.clear();
  EXPECT_EQ(a, Opts());
}

TEST(OptsChildren, PutFindMergeAndDeleteAll) {
  Opts first;
  first.putString("v", "1");
  Opts second;
  second.putString("v", "2");

  OptsChildren children;
  children.putChild("a", first);
  children.putChild("b", second);
  children.putChild("a", second);  // replaced in place
  ASSERT_EQ(children.size(), 2);
  EXPECT_EQ(children.entryAt(0).m_key, "a");
  EXPECT_EQ(children.findChild("a")->getString("v", ""), "2");
  EXPECT_EQ(children.findChild("c"), nullptr);

  OptsChildren other;
  other.putChild("c", first);
  other.putChild("a", first);
  // The new key c is appended as entry 2, while a already exists and takes the merged value, going
  // from 2 to 1. With b untouched that makes three entries.
  children.merge(other);
  ASSERT_EQ(children.size(), 3);
  EXPECT_EQ(children.entryAt(2).m_key, "c");
  EXPECT_EQ(children.findChild("a")->getString("v", ""), "1");

  children.deleteAll();
  EXPECT_EQ(children.size(), 0);
}

TEST(Opts, DebugAndXmlTexts) {
  EXPECT_EQ(Opts().toString(), "Opts[m_values={OptsValues[]}, m_children=OptsChildren[]]");
  Opts opts;
  opts.putString("a", "1");
  EXPECT_EQ(opts.toString(), "Opts[m_values={OptsValues[a=1]}, m_children=OptsChildren[]]");
  opts.putString("c/b", "2");
  EXPECT_EQ(opts.toString(),
            "Opts[m_values={OptsValues[a=1]}, m_children=OptsChildren[c=Opts[m_values={OptsValues[b=2]}, "
            "m_children=OptsChildren[]]]]");
  // Each level adds a tab, lines end in CR LF, and keys serve as element names unchanged, so the
  // list shows its Size and 0 entries inside L.
  opts.putStringList("L", {"x"});
  EXPECT_EQ(opts.toXmlString(),
            "<opts>\r\n\t<a>1</a>\r\n\t<c>\r\n\t\t<b>2</b>\r\n\t</c>\r\n\t<L>\r\n\t\t<Size>1</Size>\r\n"
            "\t\t<0>x</0>\r\n\t</L>\r\n</opts>\r\n");
}
