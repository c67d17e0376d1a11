/*
 * Checks the argument list, its reader, the argument map and the data frames on arbitrary bytes.
 * checkArgListInput parses the input as a list, rebuilds it element by element, removes one
 * element, then gives the same bytes to the reader and to the map. checkDataFrameInput cuts a
 * stream into frames twice, in small pieces and at once, and expects the same frames. Every helper
 * returns an empty text on success, and the callers pass the first error up unchanged.
 */
#include "SerializationFuzzEntries.h"

#include <QtGlobal>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "core/serialization/ArgReader.h"
#include "core/serialization/DataFrame.h"

namespace serialization_fuzz {

namespace {

// The readers log every bad frame; thousands of lines a second would only slow the fuzzer.
class QuietLog {
 public:
  // Replaces the handler of the whole process until the object ends; the destructor puts the old
  // one back on early returns too.
  QuietLog() : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(m_previous); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  QtMessageHandler m_previous;
};

// Leaves the calling function with a description, so it fits only functions that return QString.
// Each helper result has to be tested by its caller, or the failure is lost.
#define FUZZ_CHECK(condition, what)                                                  \
  do {                                                                               \
    if (!(condition)) {                                                              \
      return QStringLiteral("%1 (line %2)").arg(QLatin1String(what)).arg(__LINE__); \
    }                                                                                \
  } while (false)

// Reads element index with the getter of its own type, appends the value to rebuilt, and checks
// that the getter of another type refuses it.
QString readElement(const ArgList& list, long long index, ArgList* rebuilt, int depth);

// T is named by the caller, while the getter and the appender are deduced as pointers to members
// of ArgList. A pair that does not fit T does not compile.
template <typename T, typename Getter, typename Appender>
QString readAndAppend(const ArgList& list, long long index, ArgList* rebuilt, Getter getter, Appender appender) {
  // Value-initialised, so that numbers start at zero and not at an undefined value.
  T value{};
  FUZZ_CHECK((list.*getter)(index, &value), "getter of the element's own type failed");
  (rebuilt->*appender)(value);
  return {};
}

// Declared ahead because the two functions call each other: checkList reads the elements, and an
// element that is a list goes back to checkList.
QString checkList(const ArgList& list, int depth);

QString readElement(const ArgList& list, long long index, ArgList* rebuilt, int depth) {
  const ArgType type = list.argTypeAt(index);
  FUZZ_CHECK(type.hasElementForm(), "parsed element without element form");
  // Tries a getter that must refuse: the one for Int64, or the one for Int32 when the element is
  // itself an Int64. The 42 must survive, which shows that a refused read leaves its target alone.
  if (type != ArgType::Int64) {
    long long other = 42;
    FUZZ_CHECK(!list.getInt64(index, &other) && other == 42, "getter of another type succeeded");
  } else {
    int other = 42;
    FUZZ_CHECK(!list.getInt32(index, &other) && other == 42, "getter of another type succeeded");
  }
  switch (type.value()) {
    case ArgType::Bool:
      return readAndAppend<bool>(list, index, rebuilt, &ArgList::getBool, &ArgList::appendBool);
    case ArgType::Int8:
      return readAndAppend<signed char>(list, index, rebuilt, &ArgList::getInt8, &ArgList::appendInt8);
    case ArgType::UInt8:
      return readAndAppend<unsigned char>(list, index, rebuilt, &ArgList::getUInt8, &ArgList::appendUInt8);
    case ArgType::Int16:
      return readAndAppend<short>(list, index, rebuilt, &ArgList::getInt16, &ArgList::appendInt16);
    case ArgType::UInt16:
      return readAndAppend<unsigned short>(list, index, rebuilt, &ArgList::getUInt16, &ArgList::appendUInt16);
    case ArgType::Int32:
      return readAndAppend<int>(list, index, rebuilt, &ArgList::getInt32, &ArgList::appendInt32);
    case ArgType::UInt32:
      return readAndAppend<unsigned int>(list, index, rebuilt, &ArgList::getUInt32, &ArgList::appendUInt32);
    case ArgType::Int64:
      return readAndAppend<long long>(list, index, rebuilt, &ArgList::getInt64, &ArgList::appendInt64);
    case ArgType::UInt64:
      return readAndAppend<unsigned long long>(list, index, rebuilt, &ArgList::getUInt64, &ArgList::appendUInt64);
    case ArgType::Float:
      return readAndAppend<float>(list, index, rebuilt, &ArgList::getFloat, &ArgList::appendFloat);
    case ArgType::Double:
      return readAndAppend<double>(list, index, rebuilt, &ArgList::getDouble, &ArgList::appendDouble);
    case ArgType::Int8List:
      return readAndAppend<QList<signed char>>(list, index, rebuilt, &ArgList::getInt8List, &ArgList::appendInt8List);
    case ArgType::UInt8List:
      return readAndAppend<QList<unsigned char>>(list, index, rebuilt, &ArgList::getUInt8List,
                                                 &ArgList::appendUInt8List);
    case ArgType::Int16List:
      return readAndAppend<QList<short>>(list, index, rebuilt, &ArgList::getInt16List, &ArgList::appendInt16List);
    case ArgType::UInt16List:
      return readAndAppend<QList<unsigned short>>(list, index, rebuilt, &ArgList::getUInt16List,
                                                  &ArgList::appendUInt16List);
    case ArgType::Int32List:
      return readAndAppend<QList<int>>(list, index, rebuilt, &ArgList::getInt32List, &ArgList::appendInt32List);
    case ArgType::UInt32List:
      return readAndAppend<QList<unsigned int>>(list, index, rebuilt, &ArgList::getUInt32List,
                                                &ArgList::appendUInt32List);
    case ArgType::Int64List:
      // appendInt64List is overloaded, so the template could not deduce which one is meant without
      // the explicit choice.
      return readAndAppend<QList<long long>>(list, index, rebuilt, &ArgList::getInt64List,
                                             qOverload<const QList<long long>&>(&ArgList::appendInt64List));
    case ArgType::UInt64List:
      return readAndAppend<QList<unsigned long long>>(list, index, rebuilt, &ArgList::getUInt64List,
                                                      &ArgList::appendUInt64List);
    case ArgType::FloatList:
      return readAndAppend<QList<float>>(list, index, rebuilt, &ArgList::getFloatList, &ArgList::appendFloatList);
    case ArgType::DoubleList:
      return readAndAppend<QList<double>>(list, index, rebuilt, &ArgList::getDoubleList, &ArgList::appendDoubleList);
    case ArgType::ByteArray:
      return readAndAppend<QByteArray>(list, index, rebuilt, &ArgList::getByteArray, &ArgList::appendByteArray);
    case ArgType::String:
      return readAndAppend<QString>(list, index, rebuilt, &ArgList::getString, &ArgList::appendString);
    case ArgType::StringList:
      return readAndAppend<QList<QString>>(list, index, rebuilt, &ArgList::getStringList, &ArgList::appendStringList);
    case ArgType::Point:
      return readAndAppend<QPoint>(list, index, rebuilt, &ArgList::getPoint, &ArgList::appendPoint);
    case ArgType::Size:
      return readAndAppend<QSize>(list, index, rebuilt, &ArgList::getSize, &ArgList::appendSize);
    case ArgType::Rect:
      return readAndAppend<QRect>(list, index, rebuilt, &ArgList::getRect, &ArgList::appendRect);
    case ArgType::ArgList: {
      ArgList nested;
      FUZZ_CHECK(list.getArgList(index, &nested), "nested list validated by the parse does not parse");
      // The outermost list has depth 0, so a list at depth MaxNestingDepth may hold no further
      // list. Checking before the call below also bounds the recursion.
      FUZZ_CHECK(depth < ArgList::MaxNestingDepth, "nesting beyond the limit was accepted");
      const QString error = checkList(nested, depth + 1);
      if (!error.isEmpty()) {
        return error;
      }
      rebuilt->appendArgList(nested);
      return {};
    }
    // Reached by a type that claims an element form but has no case here. A new type needs a case
    // in this switch and in the one of checkReader.
    default:
      return QStringLiteral("unexpected type %1").arg(type.name());
  }
}

// Reads every element and checks that what was read writes and reads back the same.
QString checkList(const ArgList& list, int depth) {
  // Collects the values as the appenders write them, to compare with what was read.
  ArgList rebuilt;
  for (long long i = 0; i < list.size(); ++i) {
    const QString error = readElement(list, i, &rebuilt, depth);
    if (!error.isEmpty()) {
      return error;
    }
  }
  FUZZ_CHECK(rebuilt.size() == list.size(), "rebuilt list has another size");
  ArgList reparsed;
  // Both halves count: the bytes must parse, and the result must equal the list that wrote them.
  FUZZ_CHECK(ArgList::fromByteArray(rebuilt.data(), &reparsed) && reparsed == rebuilt,
             "written list does not parse back");
  // Re-encoding is canonical: a second round changes nothing.
  ArgList again;
  // Nested lists are checked in this pass as well as in the first, so the work doubles with each
  // level: a list three levels down is checked 2 * 2 * 2 = 8 times.
  for (long long i = 0; i < reparsed.size(); ++i) {
    const QString error = readElement(reparsed, i, &again, depth);
    if (!error.isEmpty()) {
      return error;
    }
  }
  // Compared with rebuilt and not with list, so the input itself need not be in the form that the
  // appenders write.
  FUZZ_CHECK(again == rebuilt, "re-encoding is not stable");
  for (long long i = 0; i < list.size(); ++i) {
    FUZZ_CHECK(list.argTypeAt(i) == rebuilt.argTypeAt(i), "rebuilt element has another type");
  }
  return {};
}

// parsed tells whether ArgList::fromByteArray took the same input, and list is its result, or an
// empty list when it did not.
QString checkReader(const QByteArray& input, const ArgList& list, bool parsed) {
  ArgReader reader(input);
  // The reader must report an error exactly when the parser refused the bytes.
  FUZZ_CHECK(reader.hasError() != parsed, "reader and parser disagree");
  while (reader.hasNext()) {
    // The type of the next element picks the read, so each read asks for what is there and none
    // may set the error.
    switch (reader.argTypeOfNext().value()) {
      case ArgType::Bool: reader.nextBool(); break;
      case ArgType::Int8: reader.nextInt8(); break;
      case ArgType::UInt8: reader.nextUInt8(); break;
      case ArgType::Int16: reader.nextInt16(); break;
      case ArgType::UInt16: reader.nextUInt16(); break;
      case ArgType::Int32: reader.nextInt32(); break;
      case ArgType::UInt32: reader.nextUInt32(); break;
      case ArgType::Int64: reader.nextInt64(); break;
      case ArgType::UInt64: reader.nextUInt64(); break;
      case ArgType::Float: reader.nextFloat(); break;
      case ArgType::Double: reader.nextDouble(); break;
      case ArgType::Int8List: reader.nextInt8List(); break;
      case ArgType::UInt8List: reader.nextUInt8List(); break;
      case ArgType::Int16List: reader.nextInt16List(); break;
      case ArgType::UInt16List: reader.nextUInt16List(); break;
      case ArgType::Int32List: reader.nextInt32List(); break;
      case ArgType::UInt32List: reader.nextUInt32List(); break;
      case ArgType::Int64List: reader.nextInt64List(); break;
      case ArgType::UInt64List: reader.nextUInt64List(); break;
      case ArgType::FloatList: reader.nextFloatList(); break;
      case ArgType::DoubleList: reader.nextDoubleList(); break;
      case ArgType::ByteArray: reader.nextByteArray(); break;
      case ArgType::String: reader.nextString(); break;
      case ArgType::StringList: reader.nextStringList(); break;
      case ArgType::Point: reader.nextPoint(); break;
      case ArgType::Size: reader.nextSize(); break;
      case ArgType::Rect: reader.nextRect(); break;
      case ArgType::ArgList: reader.nextArgList(); break;
      default: return QStringLiteral("reader sees an element without element form");
    }
    FUZZ_CHECK(!reader.hasError(), "read of the element's own type failed");
  }
  if (parsed) {
    // The wrong type at the end: one past the last element.
    reader.nextBool();
    // The index in the text is the number of elements: after a list of three, read at 0 to 2, the
    // failing read is at index 3.
    FUZZ_CHECK(reader.errorText() == QStringLiteral("Cannot read bool by index %1").arg(list.size()),
               "error text of a read past the end");
  }
  // Called for bad input too; the text is dropped, as only the call itself is exercised.
  reader.toString();
  return {};
}

// Expects a list parsed from this input: a list with elements then means that the input is not
// empty, so the byte picked below exists.
QString checkRemoval(const ArgList& list, const QByteArray& input) {
  if (list.size() == 0) {
    return {};
  }
  // The middle byte of the input chooses the element, so that different inputs remove different
  // ones. In an input of 20 bytes it is byte 10; with the value 200 and a list of 6 elements, the
  // index is 200 % 6 = 2.
  const long long index = quint8(input.at(input.size() / 2)) % list.size();
  // Removes from a copy, as the untouched list is needed for the comparison below.
  ArgList shortened = list;
  FUZZ_CHECK(shortened.removeAt(index), "removeAt of a valid index failed");
  ArgList reparsed;
  FUZZ_CHECK(ArgList::fromByteArray(shortened.data(), &reparsed) && reparsed == shortened,
             "list after removeAt does not parse back");
  FUZZ_CHECK(shortened.size() == list.size() - 1, "removeAt left the wrong count");
  for (long long i = 0; i < shortened.size(); ++i) {
    // Elements before the gap keep their index and later ones move down by one: after removing
    // index 2, new index 1 is old 1 and new index 2 is old 3.
    FUZZ_CHECK(shortened.argTypeAt(i) == list.argTypeAt(i < index ? i : i + 1), "removeAt moved an element");
  }
  return {};
}

QString checkMap(const QByteArray& input) {
  ArgMap map;
  // Gives the target some content first. With an empty map, a failed parse that cleared its target
  // would go unnoticed.
  map.insertString(-1, "before");
  const ArgMap before = map;
  if (!ArgMap::fromByteArray(input, &map)) {
    FUZZ_CHECK(map == before, "failed map parse changed the target");
    return {};
  }
  // The later comparisons use these bytes and not the input, which may encode the same map in
  // another way.
  const QByteArray canonical = map.toByteArray();
  ArgMap reparsed;
  FUZZ_CHECK(ArgMap::fromByteArray(canonical, &reparsed) && reparsed == map, "map does not round-trip");
  FUZZ_CHECK(reparsed.toByteArray() == canonical, "map bytes are not canonical");
  map.toString();
  return {};
}

}  // namespace

QString checkArgListInput(const QByteArray& input) {
  QuietLog quiet;
  ArgList list;
  // A list with one element, so that a failed parse that cleared or partly filled it shows in the
  // comparison.
  list.appendInt8(1);
  const ArgList before = list;
  const bool parsed = ArgList::fromByteArray(input, &list);
  if (!parsed) {
    FUZZ_CHECK(list == before, "failed parse changed the target");
  } else {
    FUZZ_CHECK(list.data() == input, "parsed list does not hold the input");
    // Each element takes at least two bytes, so 5 bytes can hold no more than 2 elements.
    FUZZ_CHECK(list.size() <= input.size() / 2, "more elements than pairs of bytes");
    const QString error = checkList(list, 0);
    if (!error.isEmpty()) {
      return error;
    }
    list.toString();
    const QString removalError = checkRemoval(list, input);
    if (!removalError.isEmpty()) {
      return removalError;
    }
  }
  // Runs for refused input as well, where the reader has to report the error; the empty list then
  // only fills the parameter.
  const QString readerError = checkReader(input, parsed ? list : ArgList(), parsed);
  if (!readerError.isEmpty()) {
    return readerError;
  }
  // The same bytes are tried as a map whether or not they were a list.
  return checkMap(input);
}

namespace {

// The payloads in the order they were taken, and the first broken rule, or an empty text when none
// was. After an error the frames stop where it was found.
struct StreamResult {
  QList<QByteArray> frames;
  QString error;
};

// Feeds the stream piece by piece, as a socket would, into one buffer that keeps incomplete data
// between the pieces. chunkSize must be at least 1, or the loop would not advance.
StreamResult readStream(const QByteArray& stream, qsizetype chunkSize, int maxDataLength) {
  StreamResult result;
  QByteArray buffer;
  qsizetype fed = 0;
  qsizetype taken = 0;
  for (qsizetype pos = 0; pos < stream.size(); pos += chunkSize) {
    // The last piece may be shorter: 10 bytes in pieces of 4 arrive as 4, 4 and 2.
    const qsizetype arrival = qMin(chunkSize, stream.size() - pos);
    buffer.append(stream.constData() + pos, arrival);
    fed += arrival;
    // One arrival can complete several frames, so frames are taken until a null one says that no
    // complete frame is left.
    for (;;) {
      const DataFrame frame = DataFrame::readFrom(&buffer, maxDataLength);
      if (frame.isNull()) {
        break;
      }
      // A negative limit counts as zero, here and in the bound on the buffer below.
      if (frame.data().size() > qMax(0, maxDataLength)) {
        result.error = QStringLiteral("frame above the limit");
        return result;
      }
      // Counts the header with the payload, to have the bytes that the frame took up in the
      // stream.
      taken += DataFrame::HeaderSize + frame.data().size();
      result.frames.append(frame.data());
    }
    // An upper bound and not an equality, because bytes that start no frame may be dropped: with
    // 30 fed, 12 taken and 10 kept, the other 8 were skipped.
    if (taken + buffer.size() > fed) {
      result.error = QStringLiteral("frames and buffer hold more than was fed");
      return result;
    }
    // What is left: nothing, the start of a signature, or one incomplete frame.
    if (!buffer.startsWith(DataFrameSignature)) {
      // An empty buffer passes, since every signature starts with nothing. Otherwise the rest must
      // be shorter than the signature and match its beginning, so that the next arrival can
      // complete it.
      if (buffer.size() >= DataFrameSignature.size() || !DataFrameSignature.startsWith(buffer)) {
        result.error = QStringLiteral("buffer keeps bytes that cannot start a frame");
        return result;
      }
    } else if (buffer.size() >= DataFrame::HeaderSize + qint64(qMax(0, maxDataLength))) {
      // A header with the largest payload would already be a complete frame, so that many bytes
      // must not be left waiting. The sum is made in 64 bits, as the limit may be close to the
      // largest int.
      result.error = QStringLiteral("buffer keeps more than one incomplete frame");
      return result;
    }
  }
  return result;
}

}  // namespace

QString checkDataFrameInput(const QByteArray& input) {
  // The first two bytes are settings, so a shorter input holds nothing to test.
  if (input.size() < 2) {
    return {};
  }
  QuietLog quiet;
  // Gives 1 to 64 and never 0: a byte of 63 gives 64, and a byte of 64 gives 1 again.
  const qsizetype chunkSize = 1 + quint8(input.at(0)) % 64;
  // 255 selects the default limit; other values give 0 to 1016 in steps of 4, as 254 * 4 = 1016.
  // Small limits let short inputs reach the refusal of long frames.
  const int maxDataLength = quint8(input.at(1)) == 255 ? DataFrame::DefaultMaxDataLength : quint8(input.at(1)) * 4;
  const QByteArray stream = input.mid(2);

  const StreamResult chunked = readStream(stream, chunkSize, maxDataLength);
  if (!chunked.error.isEmpty()) {
    return chunked.error;
  }
  // The same stream in a single arrival; qMax keeps the piece size valid when the stream is empty.
  const StreamResult whole = readStream(stream, qMax<qsizetype>(1, stream.size()), maxDataLength);
  if (!whole.error.isEmpty()) {
    return whole.error;
  }
  // Where the stream is cut must not matter, even inside a signature or a header.
  FUZZ_CHECK(chunked.frames == whole.frames, "frames depend on the arrival size");
  for (const QByteArray& data : whole.frames) {
    // Written anew from the payload, which was read under this same limit and so must be accepted
    // again. The empty buffer afterwards shows that the reader took the whole frame.
    QByteArray buffer = DataFrame(data).toByteArray();
    const DataFrame again = DataFrame::readFrom(&buffer, maxDataLength);
    FUZZ_CHECK(!again.isNull() && again.data() == data && buffer.isEmpty(), "frame does not round-trip");
  }
  return {};
}

}  // namespace serialization_fuzz
