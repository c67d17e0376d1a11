// The tool widget names that come from class names stay the strings that older builds cut out of
// the text of the pop-up function's signature (the compiler's __PRETTY_FUNCTION__ of each pop-up,
// through the old cutting helpers). Tool windows keep their places under these names, and an open
// tool widget is found again by them: a renamed class or namespace must not change one silently.
#include <gtest/gtest.h>

#include <QString>

#include "app/test_launchpad/impl/TestSuitePanelImpl.h"
#include "app/user_login_dialog/impl/UserLoginDialogImpl.h"
#include "core/prime/StringUtil.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/admin_actions/impl/smtp_server_options/TestSmtpServerForm.h"
#include "views/message_kit/SelectMeetingAndAssigneesButtons.h"
#include "views/message_kit/SetTextMessagePropertyControls.h"
#include "views/room_actions/impl/CreatePublicRoomWidget.h"
#include "views/room_actions/impl/RoomForms.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/user_actions/impl/ChangeUserName.h"
#include "views/user_actions/impl/UserProfileDialog.h"

namespace tool_widget_keys_test {

using Answers = ToolWidgetPopup::PopupAnswers;

// How the old site cut its name out of the signature text.
enum class OldCut { ShortClass, FullClass, FullClassLastWord, PerContextInstance };

// Runs a stored signature text through the cutting helper that its row names. What it returns
// depends on that text and the helpers alone, not on how the classes are named now.
QString cutOldName(OldCut cut, const char* signature) {
  const QString text = QString::fromLatin1(signature);
  switch (cut) {
    case OldCut::ShortClass:
      return StringUtil::shortClassNameFromFullMethodName(text);
    // The cut drops the method name and its parameters but keeps what stands before the class:
    // "static void admin_actions_impl::TestSmtpServerForm::popup(ViewContext*, QWidget*)" gives
    // "static void admin_actions_impl::TestSmtpServerForm".
    case OldCut::FullClass:
      return StringUtil::fullClassNameFromFullMethodName(text);
    case OldCut::FullClassLastWord:
      // Section -1 is the text after the last space, so "static void
      // test_launchpad_impl::TestSuitePanelImpl" loses "static void" and keeps the namespace.
      return StringUtil::fullClassNameFromFullMethodName(text).section(QLatin1Char(' '), -1);
    case OldCut::PerContextInstance:
      // Here the result is the bare class name, without namespace or return type, as in
      // "ChangeUserNameDialog".
      return ViewContext::perContextInstanceName(signature);
  }
  // Reached only by a value outside the enumerators, as the cases above all return. The null
  // string matches no row, because the old names are not empty. With no default case a compiler
  // can warn of an enumerator left out.
  return QString();
}

TEST(ToolWidgetKeysTest, NamesFromClassNamesAreTheNamesCutOutOfTheOldSignatures) {
  // A row sets a signature and its cut against the name that today's code makes for the class. The
  // signatures and old names are literals on purpose: were they derived from the classes, a rename
  // would change both sides and go unnoticed. A pop-up that returns its own class has the class
  // name twice in its old name, which is what Answers::TheClass reproduces.
  const struct {
    const char* signature;
    OldCut cut;
    // Computed by ToolWidgetPopup when the table is built, so this is the value that a renamed
    // class or namespace would change.
    QString name;
    // The name as tool windows were stored under it. Altering it to make a failing row pass would
    // give up the places saved under the old name.
    const char* oldName;
  } rows[] = {
      {"static void test_launchpad_impl::TestSuitePanelImpl::popup(ViewContext*)", OldCut::FullClassLastWord,
       ToolWidgetPopup::nameOf<test_launchpad_impl::TestSuitePanelImpl>(), "test_launchpad_impl::TestSuitePanelImpl"},
      {"static void user_login_dialog_impl::UserLoginDialogImpl::popupIn(Profile*, Network*, AppContext*, QWidget*, "
       "bool)",
       OldCut::FullClass, ToolWidgetPopup::signatureNameOf<user_login_dialog_impl::UserLoginDialogImpl>(),
       "static void user_login_dialog_impl::UserLoginDialogImpl"},
      {"static void admin_actions_impl::TestSmtpServerForm::popup(ViewContext*, QWidget*)", OldCut::FullClass,
       ToolWidgetPopup::signatureNameOf<admin_actions_impl::TestSmtpServerForm>(),
       "static void admin_actions_impl::TestSmtpServerForm"},
      {"static text_message_view_kit::SelectIssueAssigneesDialog* "
       "text_message_view_kit::SelectIssueAssigneesDialog::popup(long long int, ViewContext*, QWidget*)",
       OldCut::FullClass,
       ToolWidgetPopup::signatureNameOf<text_message_view_kit::SelectIssueAssigneesDialog>(Answers::TheClass),
       "static text_message_view_kit::SelectIssueAssigneesDialog* text_message_view_kit::SelectIssueAssigneesDialog"},
      {"static void text_message_view_kit::SetIssueAssigneesDialog::popup(qint64, ViewContext*)", OldCut::FullClass,
       ToolWidgetPopup::signatureNameOf<text_message_view_kit::SetIssueAssigneesDialog>(),
       "static void text_message_view_kit::SetIssueAssigneesDialog"},
      {"static void room_actions_impl::CreatePublicRoomWidget::popup(ViewContext*)", OldCut::FullClass,
       ToolWidgetPopup::signatureNameOf<room_actions_impl::CreatePublicRoomWidget>(),
       "static void room_actions_impl::CreatePublicRoomWidget"},
      {"static void room_actions_impl::ClonePublicRoomWidget::popup(qint64, ViewContext*)", OldCut::FullClass,
       ToolWidgetPopup::signatureNameOf<room_actions_impl::ClonePublicRoomWidget>(),
       "static void room_actions_impl::ClonePublicRoomWidget"},
      {"static void room_actions_impl::RenamePublicRoomWidget::popup(qint64, ViewContext*)", OldCut::FullClass,
       ToolWidgetPopup::signatureNameOf<room_actions_impl::RenamePublicRoomWidget>(),
       "static void room_actions_impl::RenamePublicRoomWidget"},
      {"static SelectRoomsDialog* SelectRoomsDialog::popup(ViewContext*)", OldCut::ShortClass,
       ToolWidgetPopup::signatureNameOf<SelectRoomsDialog>(Answers::TheClass),
       "static SelectRoomsDialog* SelectRoomsDialog"},
      {"static user_actions_impl::ChangeUserNameDialog* user_actions_impl::ChangeUserNameDialog::popup(qint64, "
       "ViewContext*, QWidget*)",
       OldCut::PerContextInstance, ToolWidgetPopup::shortNameOf<user_actions_impl::ChangeUserNameDialog>(),
       "ChangeUserNameDialog"},
      {"static user_actions_impl::UserProfileDialog* user_actions_impl::UserProfileDialog::popup(qint64, ViewContext*)",
       OldCut::PerContextInstance, ToolWidgetPopup::shortNameOf<user_actions_impl::UserProfileDialog>(),
       "UserProfileDialog"},
  };
  for (const auto& row : rows) {
    // Failures below come from the same two lines for all rows; the trace adds the signature that
    // tells which row it was.
    SCOPED_TRACE(row.signature);
    // This checks the row itself: if the old cut does not yield the literal, the row is no measure
    // for the new name, so the test stops here.
    ASSERT_EQ(cutOldName(row.cut, row.signature), QString::fromLatin1(row.oldName)) << "the old cut";
    // Not fatal, so one run goes on through the remaining rows and reports further changed names
    // too.
    EXPECT_EQ(row.name, QString::fromLatin1(row.oldName));
  }
}

}  // namespace tool_widget_keys_test
