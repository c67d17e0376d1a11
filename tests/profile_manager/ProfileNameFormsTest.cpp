// Creating and renaming a profile: the name field's checks decide the button; the forms do their
// work through the application configuration and close themselves.
#include <QLineEdit>

#include "ProfileManagerTestSupport.h"
#include "core/input_validators/AbstractInputValidator.h"
#include "look/DpiInfo.h"
#include "widgets/mlabel/MLabel.h"
#include "profile_manager/impl/ProfileNameForms.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace profile_manager_test {

using profile_manager_impl::CreateProfileWidget;
using profile_manager_impl::RenameProfileWidget;

// Types into the create and rename forms as a user would and checks that the button follows the
// name check, that a click changes the configuration, and that the form then closes. Every test
// starts with the profiles "default" and "Work" and a shown host window; popup puts a form over
// that window and type replaces the text of its name field. The configuration changes within the
// click, while the form is destroyed by deferred deletion, so tests check the first at once and
// the second after a flush. Forms that close themselves are held by QPointer.
class ProfileNameFormsTest : public ProfileManagerTestBase {
 protected:
  void SetUp() override {
    ProfileManagerTestBase::SetUp();
    // The empty flag list leaves the active state of the profiles as their creation set it.
    makeProfiles({QStringLiteral("Work")}, {});
    showHost(false, QSize(500, 400));
  }

  // Returns the form with its own type, so that callers reach the field and button without a cast.
  // The flush also lets the field take the focus, which happens on a later turn of the event loop.
  template <class Form>
  Form* popup(Form* form) {
    ToolWidget::popup(form, host.get(), ToolWidgetKey());
    flush();
    return form;
  }

  // Goes through the inner line edit with key events, so the field's checks run as they do for a
  // user. The old text is selected and deleted first, which makes every call start from an empty
  // field.
  static void type(MTextField* field, const QString& text) {
    auto* editor = qobject_cast<QLineEdit*>(field->editor());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    // Qt Test types ASCII only; other characters arrive as an input method would commit them.
    bool isAscii = true;
    for (QChar ch : text) isAscii = isAscii && ch.unicode() < 128;
    if (isAscii) {
      QTest::keyClicks(editor, text);
    } else {
      editor->insert(text);
    }
  }

  // Asks the global configuration rather than the fixture's member, so the tests also rely on both
  // being the same object.
  static QStringList profileNames() {
    QStringList names;
    for (Profile* profile : ApplicationConfig::global()->profiles()) names.append(profile->profileName());
    return names;
  }

  // The forms get a pointer to it; TearDown destroys the host window before this member goes.
  RecordingNeeds needs;
};

TEST_F(ProfileNameFormsTest, TheCreateButtonFollowsTheNameCheck) {
  QPointer<CreateProfileWidget> form = popup(new CreateProfileWidget(&needs, nullptr));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Create a new Profile"));
  EXPECT_EQ(form->button()->text(), QStringLiteral("Create Profile"));
  EXPECT_FALSE(form->button()->isEnabled()) << "empty";

  // The cases mark the edges of the rule: 32 characters pass and 33 do not; blanks at either end
  // or two in a row are refused, a single one inside is fine; letters outside ASCII are refused.
  // "work" and "WORK" clash with the existing "Work" because letter case is ignored, while "Work2"
  // is free. Markup characters are allowed.
  const struct {
    QString name;
    bool accepted;
  } cases[] = {
      {QString(33, QLatin1Char('a')), false},
      {QString(32, QLatin1Char('a')), true},
      {QStringLiteral(" Home"), false},
      {QStringLiteral("Home "), false},
      {QStringLiteral("My  Home"), false},
      {QStringLiteral("My Home"), true},
      {QStringLiteral("Caf\u00e9"), false},
      {QStringLiteral("work"), false},
      {QStringLiteral("WORK"), false},
      {QStringLiteral("Work2"), true},
      {QStringLiteral("a<b> & c"), true},
  };
  for (const auto& c : cases) {
    type(form->nameField(), c.name);
    // A refused name still stays in the field as typed; the check disables the button and does not
    // alter the text.
    EXPECT_EQ(form->nameField()->text(), c.name);
    EXPECT_EQ(form->button()->isEnabled(), c.accepted) << c.name.toStdString();
  }
}

TEST_F(ProfileNameFormsTest, CreatingAddsTheProfileAndClosesTheForm) {
  QSignalSpy created(config.get(), &ApplicationConfig::profileCreated);
  QPointer<CreateProfileWidget> form = popup(new CreateProfileWidget(&needs, nullptr));
  QPointer<ToolWidget> toolWidget = qobject_cast<ToolWidget*>(form->parentWidget());
  // The tool widget need not be the direct parent, so the search climbs until it finds one or runs
  // out of parents.
  for (QWidget* w = form->parentWidget(); w && !toolWidget; w = w->parentWidget()) toolWidget = qobject_cast<ToolWidget*>(w);
  ASSERT_TRUE(toolWidget);
  // The field takes the focus on the next turn of the event loop.
  EXPECT_TRUE(form->nameField()->editor()->hasFocus());
  type(form->nameField(), QStringLiteral("Home"));
  ASSERT_TRUE(form->button()->isEnabled());
  QTest::mouseClick(form->button(), Qt::LeftButton);
  // Both the signal and the new profile are there before the flush; the flush is needed for the
  // form and its tool widget to go.
  EXPECT_EQ(created.count(), 1);
  EXPECT_EQ(profileNames(), QStringList({"default", "Work", "Home"}));
  flush();
  EXPECT_TRUE(form.isNull());
  EXPECT_TRUE(toolWidget.isNull());
  // Stored: a restart finds it.
  EXPECT_TRUE(QSettings().childGroups().contains(QStringLiteral("profile")));
  // A second look into the store: the first finds the "profile" group, this one the new profile's
  // own group within it.
  QSettings settings;
  settings.beginGroup(QStringLiteral("profile"));
  EXPECT_TRUE(settings.childGroups().contains(QStringLiteral("Home")));
}

TEST_F(ProfileNameFormsTest, TheCreateFieldShowsTheHostsDescriptionAndTheRenameFieldTheRules) {
  auto* create = popup(new CreateProfileWidget(&needs, nullptr));
  auto* createInfo = qobject_cast<InfoButton*>(create->nameField()->infoWidget());
  ASSERT_NE(createInfo, nullptr);
  EXPECT_EQ(createInfo->text(), QStringLiteral("One profile per account"));

  // Lives on the stack and is never shown: its texts and size hint can be read without a window.
  RenameProfileWidget rename(QStringLiteral("Work"), &needs, nullptr);
  auto* renameInfo = qobject_cast<InfoButton*>(rename.nameField()->infoWidget());
  ASSERT_NE(renameInfo, nullptr);
  // The create form shows the host's description behind the info button; the rename form shows the
  // validator's own rules instead.
  EXPECT_EQ(renameInfo->text(), rename.nameField()->inputValidator()->requirements());
  EXPECT_FALSE(renameInfo->text().isEmpty());
  EXPECT_EQ(create->nameField()->label()->text(), QStringLiteral("Profile name:"));

  // Both forms share one size hint, converted from device independent units for the screen in use.
  const QSize expected = DpiInfo(create).dipToLogicalSize(295, 130);
  EXPECT_EQ(create->sizeHint(), expected);
  EXPECT_EQ(rename.sizeHint(), expected);
}

TEST_F(ProfileNameFormsTest, RenamingStartsFromTheOldNameAndNeedsAFreeOne) {
  QSignalSpy renamed(config.get(), &ApplicationConfig::profileNameChanged);
  QPointer<RenameProfileWidget> form = popup(new RenameProfileWidget(QStringLiteral("Work"), &needs, nullptr));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Rename Profile: Work"));
  EXPECT_EQ(form->nameField()->text(), QStringLiteral("Work"));
  EXPECT_EQ(form->button()->text(), QStringLiteral("Rename"));
  // The form opens with the old name filled in, and an unchanged name is not accepted.
  EXPECT_FALSE(form->button()->isEnabled());
  type(form->nameField(), QStringLiteral("WORK"));
  EXPECT_FALSE(form->button()->isEnabled()) << "only the letter case changed";
  // Differs from the existing "default" in letter case alone, so it counts as taken.
  type(form->nameField(), QStringLiteral("Default"));
  EXPECT_FALSE(form->button()->isEnabled()) << "another profile's name";
  type(form->nameField(), QStringLiteral("Office"));
  ASSERT_TRUE(form->button()->isEnabled());
  QTest::mouseClick(form->button(), Qt::LeftButton);
  EXPECT_EQ(renamed.count(), 1);
  // The renamed profile keeps its second place; it is not removed and added again at the end.
  EXPECT_EQ(profileNames(), QStringList({"default", "Office"}));
  flush();
  EXPECT_TRUE(form.isNull());
}

TEST_F(ProfileNameFormsTest, TabGoesRoundTheFieldAndTheButton) {
  for (bool isCreate : {true, false}) {
    // The two forms are different classes, so one branch is cast to QWidget to give the
    // conditional a common type.
    QWidget* form = isCreate ? static_cast<QWidget*>(new CreateProfileWidget(&needs, nullptr))
                             : new RenameProfileWidget(QStringLiteral("Work"), &needs, nullptr);
    popup(form);
    // The cast back has to follow the same flag that chose the class above.
    MTextField* field = isCreate ? static_cast<CreateProfileWidget*>(form)->nameField()
                                 : static_cast<RenameProfileWidget*>(form)->nameField();
    MButton* button = isCreate ? static_cast<CreateProfileWidget*>(form)->button()
                               : static_cast<RenameProfileWidget*>(form)->button();
    // A free name enables the button, and a disabled button could not take the focus from Tab. The
    // form is never submitted, so the name is still free on the second pass.
    type(field, QStringLiteral("Fresh"));
    ASSERT_TRUE(field->editor()->hasFocus()) << isCreate;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button) << isCreate;
    // From the button, Tab has to come back to the field; Backtab then goes the other way round to
    // the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field->editor()) << isCreate;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), button) << isCreate;
    // Removes the form by hand, as nothing was submitted that would close it, so the next pass
    // starts without it.
    delete form;
    flush();
  }
}

}  // namespace profile_manager_test
