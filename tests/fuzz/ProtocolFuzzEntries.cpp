/*
 * Reads arbitrary bytes as a network message and, when the factory accepts them, compares the
 * message with its clone and with what its own envelopes give when read again. Refused bytes pass.
 * The first failed check returns its description to the caller.
 */
#include "ProtocolFuzzEntries.h"

#include <QtGlobal>

#include "core/serialization/ArgList.h"
#include "protocol/NetworkMessage.h"

#include <memory>
#include <typeinfo>

namespace protocol_fuzz {

namespace {

// The factory logs every refused envelope; thousands of lines a second would only slow the fuzzer.
class QuietLog {
 public:
  // Qt's message handler is global to the process; the old one is stored so that every way out of
  // the check restores it.
  QuietLog() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(m_previous); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  QtMessageHandler m_previous;
};

// Returns from the function that uses it, which must therefore return a QString. __LINE__ expands
// to the line of the use, and the do-while makes the macro a single statement.
#define FUZZ_CHECK(condition, what)                                                  \
  do {                                                                               \
    if (!(condition)) {                                                              \
      return QStringLiteral("%1 (line %2)").arg(QLatin1String(what)).arg(__LINE__); \
    }                                                                                \
  } while (false)

QString checkReadBack(const NetworkMessage& message, const QByteArray& envelope) {
  const std::unique_ptr<NetworkMessage> again(NetworkMessage::createFromByteArray(envelope));
  FUZZ_CHECK(again != nullptr, "a message's own envelope was refused");
  const NetworkMessage& readAgain = *again;
  // typeid of a dereferenced polymorphic object gives its dynamic class, while typeid of the
  // pointers would give the same static type every time.
  FUZZ_CHECK(typeid(readAgain) == typeid(message), "a message's own envelope gave another class");
  FUZZ_CHECK(again->type() == message.type(), "a message's own envelope gave another type");
  FUZZ_CHECK(NetworkMessage::type(envelope) == message.type(), "type() disagrees with the factory");
  return {};
}

}  // namespace

QString checkNetworkMessageInput(const QByteArray& input) {
  QuietLog quiet;
  // Read from the bytes alone, before the factory runs, and compared only if the factory accepts
  // them.
  const NetworkMessageType typeOnly = NetworkMessage::type(input);
  const std::unique_ptr<NetworkMessage> message(NetworkMessage::createFromByteArray(input));
  if (message == nullptr) {
    return {};
  }
  FUZZ_CHECK(!message->isNull(), "the factory returned a null message");
  FUZZ_CHECK(message->type() == typeOnly, "type() disagrees with the factory");
  (void)message->toString();

  const std::unique_ptr<NetworkMessage> copy(message->clone());
  FUZZ_CHECK(copy != nullptr, "clone of a read message failed");
  // Compared through references, so that a clone that fell back to a base class shows.
  const NetworkMessage& copied = *copy;
  const NetworkMessage& original = *message;
  FUZZ_CHECK(typeid(copied) == typeid(original), "clone changed the class");
  FUZZ_CHECK(copy->toArgs() == message->toArgs(), "clone changed the arguments");
  FUZZ_CHECK(copy->toString() == message->toString(), "clone changed the text");

  // Readers may normalise what they read (sort sets, drop invalid redirects, reorder multi-maps),
  // so only the class and type must survive the second trip, in both envelope forms.
  for (const bool allowCompression : {false, true}) {
    const QString error = checkReadBack(*message, message->toByteArray(allowCompression));
    if (!error.isEmpty()) {
      return error;
    }
  }
  return {};
}

}  // namespace protocol_fuzz
