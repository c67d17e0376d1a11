#pragma once
// Building and damaging the argument lists of messages in tests, and wrapping them the way the
// wire does (a 16-bit type, then the arguments).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <typeinfo>

#include "core/serialization/ArgList.h"
#include "protocol/NetworkMessage.h"
#include "protocol/NetworkMessageType.h"

// Builds an argument list in one expression: Args().i32(5).i64(900).bytes("x").
class Args {
 public:
  Args& boolean(bool value) { return add([&](ArgList* a) { a->appendBool(value); }); }
  Args& i8(int value) { return add([&](ArgList* a) { a->appendInt8(static_cast<signed char>(value)); }); }
  Args& i16(int value) { return add([&](ArgList* a) { a->appendInt16(static_cast<short>(value)); }); }
  Args& i32(int value) { return add([&](ArgList* a) { a->appendInt32(value); }); }
  Args& i64(long long value) { return add([&](ArgList* a) { a->appendInt64(value); }); }
  Args& ids(const QList<long long>& values) { return add([&](ArgList* a) { a->appendInt64List(values); }); }
  Args& bytes(const QByteArray& value) { return add([&](ArgList* a) { a->appendByteArray(value); }); }
  Args& text(const QString& value) { return add([&](ArgList* a) { a->appendString(value); }); }
  Args& all(const ArgList& list) {
    ArgList joined;
    EXPECT_TRUE(ArgList::fromByteArray(m_args.data() + list.data(), &joined));
    m_args = joined;
    return *this;
  }
  operator const ArgList&() const { return m_args; }
  const ArgList& list() const { return m_args; }

 private:
  template <typename Append>
  Args& add(Append append) {
    append(&m_args);
    return *this;
  }
  ArgList m_args;
};

// The dynamic class of a message (typeid on a dereferenced smart pointer would warn).
inline const std::type_info& classOf(const NetworkMessage& message) { return typeid(message); }

inline ArgList argsOf(const std::function<void(ArgList*)>& fill) {
  ArgList args;
  fill(&args);
  return args;
}

// The bytes of a message of this type with these arguments, as the message factory reads them.
inline QByteArray envelopeOf(NetworkMessageType type, const ArgList& args) {
  QByteArray envelope(2, '\0');
  envelope[0] = char(type.value() & 0xff);
  envelope[1] = char((type.value() >> 8) & 0xff);
  return envelope + args.data();
}

inline std::unique_ptr<NetworkMessage> readThroughFactory(NetworkMessageType type, const ArgList& args) {
  return std::unique_ptr<NetworkMessage>(NetworkMessage::createFromByteArray(envelopeOf(type, args)));
}

// The first elements of a list, as a sender that stopped early would write them.
inline ArgList leadingElements(const ArgList& args, long long count) {
  ArgList prefix = args;
  while (prefix.size() > count) prefix.removeLast();
  return prefix;
}

// The list with one element swapped for the elements of the replacement.
inline ArgList withElementReplaced(const ArgList& args, long long index, const ArgList& replacement) {
  ArgList after = args;
  for (long long i = 0; i <= index; ++i) after.removeAt(0);
  ArgList result;
  EXPECT_TRUE(ArgList::fromByteArray(leadingElements(args, index).data() + replacement.data() + after.data(), &result));
  return result;
}
