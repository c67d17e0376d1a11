#include <gtest/gtest.h>

#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "support/LogCapture.h"

namespace {

using Up = AttachmentUploadTaskState;
using Down = AttachmentDownloadTaskState;

TEST(AttachmentTransferTaskStateTest, KnownNumbers) {
  LogCapture log;
  EXPECT_EQ(Up::fromInt(1), Up(Up::Active));
  EXPECT_EQ(Up::fromInt(2), Up(Up::Paused));
  EXPECT_EQ(Down::fromInt(1), Down(Down::Active));
  EXPECT_EQ(Down::fromInt(2), Down(Down::Paused));
  EXPECT_EQ(Down::fromInt(3), Down(Down::Completed));
  EXPECT_EQ(Up(Up::Paused).name(), "Paused");
  EXPECT_EQ(Down(Down::Completed).name(), "Completed");
  EXPECT_EQ(Down(Down::Active).name(), "Active");
  EXPECT_EQ(log.count(), 0);
}

TEST(AttachmentTransferTaskStateTest, UnknownNumbersAreLoggedAndBecomeActive) {
  struct Case {
    int number;
    bool isUploadKnown;
    bool isDownloadKnown;
  };
  const Case cases[] = {{0, false, false}, {3, false, true}, {4, false, false}, {-1, false, false}};
  for (const Case& c : cases) {
    {
      LogCapture log;
      const Up up = Up::fromInt(c.number);
      EXPECT_EQ(log.count(), c.isUploadKnown ? 0 : 1) << c.number;
      if (!c.isUploadKnown) {
        EXPECT_EQ(up, Up(Up::Active)) << c.number;
        EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected value: %1").arg(c.number)));
      }
    }
    {
      LogCapture log;
      const Down down = Down::fromInt(c.number);
      EXPECT_EQ(log.count(), c.isDownloadKnown ? 0 : 1) << c.number;
      if (!c.isDownloadKnown) {
        EXPECT_EQ(down, Down(Down::Active)) << c.number;
        EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected value: %1").arg(c.number)));
      }
    }
  }
  LogCapture log;
  EXPECT_EQ(Up(static_cast<Up::Value>(3)).name(), "3");
  EXPECT_EQ(Down(static_cast<Down::Value>(0)).name(), "0");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 3"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 0"));
}

// Both task kinds share their shape; one typed test covers each.
template <typename Task>
class AttachmentTransferTaskTest : public ::testing::Test {};

template <typename Task>
struct TaskTraits;
template <>
struct TaskTraits<AttachmentUploadTask> {
  using State = Up;
  static constexpr const char* label = "QString AttachmentUploadTask";
  static State other() { return Up::Paused; }
};
template <>
struct TaskTraits<AttachmentDownloadTask> {
  using State = Down;
  static constexpr const char* label = "QString AttachmentDownloadTask";
  static State other() { return Down::Completed; }
};

using TaskTypes = ::testing::Types<AttachmentUploadTask, AttachmentDownloadTask>;
TYPED_TEST_SUITE(AttachmentTransferTaskTest, TaskTypes);

TYPED_TEST(AttachmentTransferTaskTest, NullTaskFieldsTextAndEquality) {
  using Traits = TaskTraits<TypeParam>;
  using State = typename Traits::State;
  const QString label = QString::fromLatin1(Traits::label);

  const TypeParam null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.attachmentId(), 0);
  EXPECT_TRUE(null.filePathName().isEmpty());
  EXPECT_EQ(null.state(), State(State::Active));
  EXPECT_EQ(null.toString(), label + "[Null]");

  const TypeParam task(42, QStringLiteral("/home/u/Downloads/report.pdf"), Traits::other());
  EXPECT_FALSE(task.isNull());
  EXPECT_EQ(task.attachmentId(), 42);
  EXPECT_EQ(task.filePathName(), "/home/u/Downloads/report.pdf");
  EXPECT_EQ(task.state(), Traits::other());
  EXPECT_EQ(task.toString(), label + "[m_attachmentId=42, m_filePathName=/home/u/Downloads/report.pdf, "
                                     "m_state.name()=" + Traits::other().name() + "]");

  EXPECT_EQ(task, TypeParam(42, QStringLiteral("/home/u/Downloads/report.pdf"), Traits::other()));
  EXPECT_NE(task, TypeParam(43, QStringLiteral("/home/u/Downloads/report.pdf"), Traits::other()));
  EXPECT_NE(task, TypeParam(42, QStringLiteral("/home/u/Downloads/Report.pdf"), Traits::other()));
  EXPECT_NE(task, TypeParam(42, QStringLiteral("/home/u/Downloads/report.pdf"), State::Active));
  EXPECT_NE(null, TypeParam(0, QString(), State::Active));
}

}  // namespace
