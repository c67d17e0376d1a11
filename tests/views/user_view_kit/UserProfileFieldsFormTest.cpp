// The profile form: the thirteen fields load from and save back to a profile, lists join into
// one line and come back as one entry, blanks go, the date of birth stays undefined when the
// profile has none, edits announce themselves, and read-only mode locks every editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include "model_types/UserProperties.h"
#include "support/Screenshot.h"
#include "views/user_view_kit/UserProfileFieldsForm.h"
#include "widgets/date_time_duration/MDateEdit.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MTextField.h"

namespace user_profile_fields_form_test {

// Fills each of the thirteen form fields, so a row that is not loaded shows up as an empty text.
// Each list holds two entries to make the joining visible, and the job description and the postal
// addresses contain line breaks for the multi-line editors.
UserProperties fullProfile() {
  UserProperties properties;
  properties.setTitle(QStringLiteral("Dr."));
  properties.setFirstName(QStringLiteral("Ada"));
  properties.setLastName(QStringLiteral("Lovelace"));
  properties.setMiddleName(QStringLiteral("Augusta"));
  properties.setNickname(QStringLiteral("Countess"));
  properties.setDateOfBirth(QDate(1815, 12, 10));
  properties.setJobTitle(QStringLiteral("Analyst"));
  properties.setJobDepartment(QStringLiteral("Engines"));
  properties.setJobDescription(QStringLiteral("Notes on the engine\nwith tables"));
  properties.setPhoneNumbers({QStringLiteral("+44 1"), QStringLiteral("+44 2")});
  properties.setEmailAddresses({QStringLiteral("ada@example.test"), QStringLiteral("second@example.test")});
  properties.setSocialProfileUrls({QStringLiteral("https://a.example"), QStringLiteral("https://b.example")});
  properties.setPostalAddresses({QStringLiteral("1 Street\nLondon"), QStringLiteral("2 Road\nKirkby")});
  // These two flags have no editor on the form. They are set to true so that a save which reset
  // them to their defaults would be noticed.
  properties.setIsUserForcedToChangeItsPassword(true);
  properties.setIsUserFromDirectoryServer(true);
  return properties;
}

class UserProfileFieldsFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form has no parent widget, so the unique_ptr is its only owner.
    form = std::make_unique<UserProfileFieldsForm>();
    form->resize(360, 900);
  }

  // Rows count from 0 in form order. The cast gives null for an editor that is not an MTextField,
  // and row 5 is the date of birth with its own edit, so the loops skip it or go through
  // dateOfBirthEdit().
  MTextField* field(int row) const { return qobject_cast<MTextField*>(form->editors().at(row)); }

  std::unique_ptr<UserProfileFieldsForm> form;
};

TEST_F(UserProfileFieldsFormTest, ShowsEveryFieldOfTheProfileInFormOrder) {
  form->loadFrom(fullProfile());
  // Asserted because the loops index the editors up to row 12.
  ASSERT_EQ(form->editors().size(), 13);
  // The index in this list is the form row, and the empty string at 5 only holds the place of the
  // date. Phone numbers and social profiles are joined with a comma and a blank and postal
  // addresses with an empty line, while of the two mail addresses only the first is shown.
  const QStringList expected{QStringLiteral("Dr."),
                             QStringLiteral("Ada"),
                             QStringLiteral("Lovelace"),
                             QStringLiteral("Augusta"),
                             QStringLiteral("Countess"),
                             QString(),
                             QStringLiteral("Analyst"),
                             QStringLiteral("Engines"),
                             QStringLiteral("Notes on the engine\nwith tables"),
                             QStringLiteral("+44 1, +44 2"),
                             QStringLiteral("ada@example.test"),
                             QStringLiteral("https://a.example, https://b.example"),
                             QStringLiteral("1 Street\nLondon\r\n\r\n2 Road\nKirkby")};
  for (int row = 0; row < 13; ++row) {
    if (row == 5) continue;
    ASSERT_NE(field(row), nullptr) << row;
    // The multi-line editor gives its plain text with line feeds only.
    QString text = expected.at(row);
    // The expected text is adapted to the editor: in row 12 the "\r\n\r\n" between London and 2
    // Road becomes "\n\n". Single-line rows are compared unchanged.
    if (field(row)->editorType() == MTextField::TextEditor) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(field(row)->text(), text) << row;
  }
  EXPECT_EQ(form->dateOfBirthEdit()->date(), QDate(1815, 12, 10));
  // The expected format is taken from the default locale, so the check doesn't depend on the
  // language of the machine.
  EXPECT_EQ(form->dateOfBirthEdit()->displayFormat(), QLocale().dateFormat(QLocale::LongFormat));
  EXPECT_EQ(field(8)->editorType(), MTextField::TextEditor);
  EXPECT_EQ(field(12)->editorType(), MTextField::TextEditor);
  EXPECT_EQ(field(0)->label()->text(), QStringLiteral("Title"));
  EXPECT_EQ(field(11)->label()->text(), QStringLiteral("Social Network Profile"));
  EXPECT_EQ(form->dateOfBirthLabel()->text(), QStringLiteral("Date of Birth"));
  EXPECT_EQ(form->dateOfBirthLabel()->textContrastLevel(), 1);
  form->show();
  writeScreenshot(form.get(), QStringLiteral("profile-form"));
}

TEST_F(UserProfileFieldsFormTest, SavesTrimmedTextsListsAsOneEntryAndKeepsFlagsAndPermissions) {
  // Kept unchanged as the reference for the parts of the profile that the form does not edit.
  UserProperties loaded = fullProfile();
  form->loadFrom(loaded);
  field(0)->setText(QStringLiteral("  Prof.  "));
  field(4)->setText(QStringLiteral("\tCountess A "));
  field(9)->setText(QString());
  field(10)->setText(QStringLiteral(" new@example.test "));
  form->dateOfBirthEdit()->setDate(QDate(1816, 1, 2));

  // Saving writes into an existing profile instead of building a new one. Starting from a copy of
  // the loaded profile lets the flags and permissions pass through; with a default profile they
  // would have their default values.
  UserProperties saved = loaded;
  form->saveTo(&saved);
  // Blanks and tabs are removed at both ends only: "\tCountess A " keeps the blank inside the
  // name.
  EXPECT_EQ(saved.title(), QStringLiteral("Prof."));
  EXPECT_EQ(saved.nickname(), QStringLiteral("Countess A"));
  EXPECT_EQ(saved.firstName(), QStringLiteral("Ada"));
  EXPECT_EQ(saved.dateOfBirth(), QDate(1816, 1, 2));
  // An emptied row is one empty entry, not an empty list.
  EXPECT_EQ(saved.phoneNumbers(), QList<QString>{QString()});
  EXPECT_EQ(saved.emailAddresses(), QList<QString>{QStringLiteral("new@example.test")});
  // This row was not edited, yet two entries come back as one. The joined text is not split again
  // on saving.
  EXPECT_EQ(saved.socialProfileUrls(), QList<QString>{QStringLiteral("https://a.example, https://b.example")});
  // One entry again, and the separator has changed from "\r\n\r\n" to "\n\n" on its way through
  // the multi-line editor.
  EXPECT_EQ(saved.postalAddresses(), QList<QString>{QStringLiteral("1 Street\nLondon\n\n2 Road\nKirkby")});
  EXPECT_EQ(saved.jobDescription(), QStringLiteral("Notes on the engine\nwith tables"));
  EXPECT_TRUE(saved.isUserForcedToChangeItsPassword());
  EXPECT_TRUE(saved.isUserFromDirectoryServer());
  EXPECT_EQ(saved.personalGlobalPermissions(), loaded.personalGlobalPermissions());
}

TEST_F(UserProfileFieldsFormTest, ProfileWithoutDateOfBirthSavesNone) {
  UserProperties properties;
  properties.setFirstName(QStringLiteral("Bob"));
  // Puts the 1815 date into the edit first, so that the second load has something to clear.
  form->loadFrom(fullProfile());
  // Loading a profile without one after one with a date clears the edit.
  form->loadFrom(properties);
  // An invalid QDate is how the edit reports that no date is set.
  EXPECT_FALSE(form->dateOfBirthEdit()->date().isValid());

  UserProperties saved;
  // A date set beforehand shows that saving overwrites it with an undefined one. If saving skipped
  // the field when the edit is empty, the year 2000 would remain.
  saved.setDateOfBirth(QDate(2000, 1, 1));
  form->saveTo(&saved);
  EXPECT_FALSE(saved.dateOfBirth().isValid());
  EXPECT_EQ(saved.firstName(), QStringLiteral("Bob"));
  // The profile had no mail address at all, but saving still leaves a list with one empty string,
  // so an empty list does not survive a round trip.
  EXPECT_EQ(saved.emailAddresses(), QList<QString>{QString()});
}

TEST_F(UserProfileFieldsFormTest, EveryEditorAnnouncesAnEdit) {
  // The form is fresh and nothing is loaded, so each value set below differs from what its editor
  // holds and counts as a real change.
  QSignalSpy changed(form.get(), &UserProfileFieldsForm::changed);
  for (int row = 0; row < 13; ++row) {
    const qsizetype before = changed.size();
    if (row == 5) {
      form->dateOfBirthEdit()->setDate(QDate(1990, 5, 6));
    } else {
      field(row)->setText(QStringLiteral("x%1").arg(row));
    }
    // Exactly one signal per edit, and setting a value from code counts as an edit just as typing
    // would. The row number is printed on failure because one loop covers all editors.
    EXPECT_EQ(changed.size(), before + 1) << row;
  }
}

TEST_F(UserProfileFieldsFormTest, ReadOnlyLocksEveryEditorAndEditableRestoresTabFocus) {
  form->loadFrom(fullProfile());
  form->setReadOnly(true);
  for (int row = 0; row < 13; ++row) {
    if (row == 5) continue;
    EXPECT_TRUE(field(row)->isReadOnly()) << row;
    // Click focus still lets the user click into a locked text, while the Tab key passes it by.
    EXPECT_EQ(field(row)->editor()->focusPolicy(), Qt::ClickFocus) << row;
  }
  EXPECT_TRUE(form->dateOfBirthEdit()->isReadOnly());
  EXPECT_EQ(form->dateOfBirthLabel()->text(), QStringLiteral("Date of Birth"));
  // Locking works through the editor's read-only state; the date's label is not disabled along
  // with it.
  EXPECT_TRUE(form->dateOfBirthLabel()->isEnabled());

  // A read-only form still saves what it shows.
  UserProperties saved;
  // The target starts as a default profile, so the last name found in it can only have come from
  // the form.
  form->saveTo(&saved);
  EXPECT_EQ(saved.lastName(), QStringLiteral("Lovelace"));

  form->setReadOnly(false);
  for (int row = 0; row < 13; ++row) {
    if (row == 5) continue;
    EXPECT_FALSE(field(row)->isReadOnly()) << row;
    // Strong focus accepts both Tab and click, so the locked state leaves no trace in the tab
    // order.
    EXPECT_EQ(field(row)->editor()->focusPolicy(), Qt::StrongFocus) << row;
  }
  EXPECT_FALSE(form->dateOfBirthEdit()->isReadOnly());
}

}  // namespace user_profile_fields_form_test
