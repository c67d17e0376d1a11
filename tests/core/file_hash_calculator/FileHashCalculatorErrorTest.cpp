#include <gtest/gtest.h>

#include "core/file_hash_calculator/FileHashCalculatorError.h"
#include "support/LogCapture.h"

TEST(FileHashCalculatorErrorTest, NamesAndNumbers) {
  const QStringList names = {"NoError",
                             "NoSuchFileError",
                             "FileReadError",
                             "FileModifiedDuringProcessingError",
                             "FileDeletedDuringProcessingError",
                             "RangeIsOutOfBoundsError",
                             "InterruptedError",
                             "UnspecifiedError"};
  LogCapture log;
  for (int number = 0; number < names.size(); ++number) {
    const FileHashCalculatorError error = FileHashCalculatorError::fromInt(number);
    EXPECT_EQ(int(FileHashCalculatorError::Value(error)), number);
    EXPECT_EQ(error.name(), names[number]);
    EXPECT_EQ(error.toString(), "FileHashCalculatorError[m_value=" + names[number] + "]");
  }
  EXPECT_EQ(log.count(), 0);
}

TEST(FileHashCalculatorErrorTest, UnknownNumbersAreLogged) {
  for (int number : {8, -1}) {
    LogCapture log;
    EXPECT_EQ(FileHashCalculatorError::fromInt(number), FileHashCalculatorError::UnspecifiedError);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QString("Unexpected intValue: %1").arg(number)));
  }
  LogCapture log;
  EXPECT_EQ(FileHashCalculatorError(static_cast<FileHashCalculatorError::Value>(9)).name(), "9");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 9"));
}
