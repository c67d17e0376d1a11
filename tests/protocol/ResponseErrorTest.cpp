/*
 * Pins down how the error of a response is represented and travels as bytes: the code enumeration
 * with its fallback, the constructors, then writing and reading. Success is written as no bytes at
 * all, so the reading tests insist that damaged bytes come back as CommonError with a text instead
 * of passing for success. Expected bytes are assembled element by element through an ArgList, and
 * a LogCapture is opened in the scope whose critical lines it has to witness.
 */
#include "protocol/ResponseError.h"
#include "protocol/ResponseErrorCode.h"

#include "core/serialization/ArgList.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the given function on an empty list and returns the encoded elements, so a test can state
// order and integer width itself, including lists that toByteArray() would not produce.
QByteArray argBytes(const std::function<void(ArgList*)>& fill) {
  ArgList args;
  fill(&args);
  return args.data();
}

}  // namespace

TEST(ResponseErrorCodeTest, NamesAndNumbers) {
  struct Case {
    int number;
    const char* name;
  };
  const Case cases[] = {{0, "NoError"}, {1, "CommonError"}, {2, "ClientError"}, {3, "ServerError"}};
  LogCapture log;
  for (const Case& c : cases) {
    const ResponseErrorCode code = ResponseErrorCode::fromInt(c.number);
    EXPECT_EQ(int(code.value()), c.number);
    EXPECT_EQ(code.name(), c.name);
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(ResponseErrorCodeTest, NumbersOutsideTheEnumeration) {
  // 4 is the first number past ServerError, while 127 and -128 are the ends of the signed byte in
  // which the code is written.
  for (int number : {-1, 4, 9, 127, -128}) {
    SCOPED_TRACE(number);
    LogCapture log;
    EXPECT_EQ(ResponseErrorCode::fromInt(number), ResponseErrorCode::CommonError);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QString("Unexpected value: %1").arg(number)));
  }
  for (int number : {7, -1}) {
    LogCapture log;
    // The cast bypasses fromInt(), so the object really holds 7 or -1 instead of falling back to
    // CommonError. name() then gives the number as text and logs a line of its own.
    EXPECT_EQ(ResponseErrorCode(ResponseErrorCode::Value(number)).name(), QString::number(number));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QString("Unexpected m_value: %1").arg(number)));
  }
}

TEST(ResponseErrorTest, Construction) {
  EXPECT_EQ(ResponseError().errorCode(), ResponseErrorCode::NoError);
  EXPECT_TRUE(ResponseError().errorText().isEmpty());
  EXPECT_FALSE(ResponseError().hasError());

  const ResponseError fromText("Room not found");
  EXPECT_EQ(fromText.errorCode(), ResponseErrorCode::CommonError);
  EXPECT_EQ(fromText.errorText(), "Room not found");
  EXPECT_TRUE(fromText.hasError());
  // The code alone decides hasError(); a missing text does not turn an error into success.
  EXPECT_TRUE(ResponseError(ResponseErrorCode::ClientError, QString()).hasError());
}

TEST(ResponseErrorTest, NoErrorIsWrittenAsNoBytes) {
  LogCapture log;
  EXPECT_TRUE(ResponseError().toByteArray().isEmpty());
  // With NoError the text is dropped on writing, so what is read back equals a default
  // ResponseError and "ignored" is gone.
  const QByteArray bytes = ResponseError(ResponseErrorCode::NoError, "ignored").toByteArray();
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_EQ(ResponseError::fromByteArray(bytes), ResponseError());
  EXPECT_EQ(log.count(), 0);
}

TEST(ResponseErrorTest, ErrorsAreWrittenAsCodeAndText) {
  const ResponseError error("Access denied");
  const QByteArray bytes = error.toByteArray();
  EXPECT_EQ(bytes, argBytes([](ArgList* args) {
              // 1 is CommonError, the code that the constructor taking only a text chooses.
              args->appendInt8(1);
              args->appendString("Access denied");
            }));
  LogCapture log;
  for (const ResponseError& original :
       {error, ResponseError(ResponseErrorCode::ClientError, "Bad name"),
        ResponseError(ResponseErrorCode::ServerError, QString()),
        ResponseError(ResponseErrorCode::ServerError, QString::fromUtf8("Fehler: Größe"))}) {
    const ResponseError read = ResponseError::fromByteArray(original.toByteArray());
    EXPECT_EQ(read, original) << qPrintable(read.toString());
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(ResponseErrorTest, ReadingIgnoresTrailingElements) {
  const QByteArray bytes = argBytes([](ArgList* args) {
    args->appendInt8(2);
    args->appendString("Name taken");
    args->appendInt32(42);
  });
  EXPECT_EQ(ResponseError::fromByteArray(bytes),
            ResponseError(ResponseErrorCode::ClientError, "Name taken"));
}

TEST(ResponseErrorTest, UnknownCodesReadAsCommonErrorWithTheirText) {
  for (int code : {-1, 9}) {
    SCOPED_TRACE(code);
    const QByteArray bytes = argBytes([code](ArgList* args) {
      // Both numbers fit a signed byte and keep their sign, so the log line below has to say -1
      // and not 255.
      args->appendInt8(static_cast<signed char>(code));
      args->appendString("odd");
    });
    LogCapture log;
    EXPECT_EQ(ResponseError::fromByteArray(bytes), ResponseError(ResponseErrorCode::CommonError, "odd"));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QString("Unexpected value: %1").arg(code)));
  }
}

TEST(ResponseErrorTest, UnreadableErrorBytesNeverReadAsSuccess) {
  // A well-formed ClientError. Dropping its last byte leaves the string incomplete, so the list
  // itself cannot be parsed; the other cases parse but hold the wrong elements, which is why their
  // log line differs.
  const QByteArray complete = argBytes([](ArgList* args) {
    args->appendInt8(2);
    args->appendString("abc");
  });
  struct Case {
    const char* what;
    QByteArray bytes;
    QString logLine;
  };
  const Case cases[] = {
      {"cut short", complete.chopped(1), "Invalid serializedResponseError"},
      {"code only", argBytes([](ArgList* args) { args->appendInt8(2); }), "Wrong args; it="},
      {"text before code",
       argBytes([](ArgList* args) {
         args->appendString("abc");
         args->appendInt8(2);
       }),
       "Wrong args; it="},
      {"code of another width",
       argBytes([](ArgList* args) {
         args->appendInt32(2);
         args->appendString("abc");
       }),
       "Wrong args; it="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const ResponseError error = ResponseError::fromByteArray(c.bytes);
    EXPECT_TRUE(error.hasError());
    EXPECT_EQ(error.errorCode(), ResponseErrorCode::CommonError);
    // The bytes yield no usable text here, so the reader has to supply one of its own.
    EXPECT_FALSE(error.errorText().isEmpty());
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << qPrintable(log.messages().join("\n"));
  }
}

TEST(ResponseErrorTest, DebugText) {
  EXPECT_EQ(ResponseError(ResponseErrorCode::ClientError, "Bad name").toString(),
            "ResponseError[m_errorCode.name()=ClientError, m_errorText=Bad name]");
  EXPECT_EQ(ResponseError().toString(), "ResponseError[m_errorCode.name()=NoError, m_errorText=]");
}
