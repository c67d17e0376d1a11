// Qt's own texts follow the display language through the translations Qt ships: a message box's
// standard buttons, the labels of Qt's own file dialog and a text field's edit menu, also in
// windows that are open when the language changes.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "core/internationalization/QtTexts.h"
#include "core/internationalization/Tr.h"
#include "support/QtPrinters.h"
#include "support/Screenshot.h"

namespace {

// The installed Qt translation belongs to the whole application, so each test ends by going back
// to English. TearDown() also runs after a failed ASSERT.
class QtTextsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Tr::setDisplayLanguage(Tr::English);
    QtTexts::follow(Tr::English);
  }

  // The language change events Qt posts to open windows.
  static void deliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }
};

// Builds a new box on each call, so the text is the one for the translation installed at that
// moment and no language change event is needed.
QString cancelButtonText() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Text"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  return box.button(QMessageBox::Cancel)->text();
}

QString okButtonText() {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok);
  return box.button(QMessageBox::Ok)->text();
}

QString fileDialogLabel(const char* objectName) {
  QFileDialog dialog(nullptr, QStringLiteral("Title"), QDir::tempPath());
  // Makes Qt build its own dialog from widgets; a dialog of the platform would have no child
  // labels to find.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* label = dialog.findChild<QLabel*>(QLatin1String(objectName));
  // A missing label gives a text that names it, so the comparison fails with a readable reason
  // instead of a null pointer access.
  return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(objectName));
}

QStringList editMenuTexts() {
  QLineEdit field(QStringLiteral("text"));
  // The caller owns this menu. Declared after the field, it is deleted before it.
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  // Separators have no text of interest, and a shortcut follows the text after a tab: "Undo", tab,
  // "Ctrl+Z" is cut to "Undo".
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator())
      texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
  }
  return texts;
}

TEST_F(QtTextsTest, MessageBoxesFileDialogsAndEditMenusSpeakTheLanguage) {
  struct Row {
    Tr::LanguageId language;
    QString ok;
    QString cancel;
    QString lookIn;
    QString firstEditAction;
  };
  // "OK" is the same in English and German, so the other columns have to show that German is in
  // use. The "&" marks the access key and is part of the text.
  const QList<Row> rows{
      {Tr::English, "OK", "Cancel", "Look in:", "&Undo"},
      {Tr::German, "OK", "Abbrechen", "Suchen in:", "&Rückgängig"},
      {Tr::Chinese, "确定", "取消", "查找范围：", "撤消(&U)"},
  };
  for (const Row& row : rows) {
    // follow() tells whether a translation is now in use. English gives false because Qt's own
    // texts are already English.
    EXPECT_EQ(QtTexts::follow(row.language), row.language != Tr::English) << qPrintable(Tr::toLanguageCode(row.language));
    EXPECT_EQ(okButtonText(), row.ok) << qPrintable(Tr::toLanguageCode(row.language));
    EXPECT_EQ(cancelButtonText(), row.cancel) << qPrintable(Tr::toLanguageCode(row.language));
    EXPECT_EQ(fileDialogLabel("lookInLabel"), row.lookIn) << qPrintable(Tr::toLanguageCode(row.language));
    // value(0) gives an empty text for an empty menu, which fails the check without reading past
    // the list.
    EXPECT_EQ(editMenuTexts().value(0), row.firstEditAction) << qPrintable(Tr::toLanguageCode(row.language));
  }
}

// Every language but Romanian has Qt's translation on Debian; Qt ships none for Romanian.
TEST_F(QtTextsTest, EveryLanguageButRomanianHasQtsTranslation) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    const bool expected = language != Tr::English && language != Tr::Romanian;
    EXPECT_EQ(QtTexts::follow(language), expected) << qPrintable(QtTexts::fileBaseName(language));
  }
}

// A language without a file, or a folder without any, leaves Qt's English texts, also after
// another language was shown.
TEST_F(QtTextsTest, WithoutAFileForTheLanguageQtsTextsAreEnglishAgain) {
  // Stands in for a translation folder without any files.
  const QTemporaryDir empty;
  // German is put in place first and checked, so that the English text below proves the old
  // translation was removed and not just that none was loaded.
  ASSERT_TRUE(QtTexts::follow(Tr::German));
  ASSERT_EQ(cancelButtonText(), QStringLiteral("Abbrechen"));
  EXPECT_FALSE(QtTexts::follow(Tr::Romanian));
  EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel"));

  // Needed again: the Romanian step has removed German, and the empty folder must also have
  // something to replace.
  ASSERT_TRUE(QtTexts::follow(Tr::German));
  EXPECT_FALSE(QtTexts::follow(Tr::Chinese, empty.path()));
  EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel"));
}

TEST_F(QtTextsTest, AnOpenMessageBoxAndFileDialogChangeWithTheLanguage) {
  // Comes before the windows are built, so that they start out in Chinese and the steps below
  // change existing texts.
  ASSERT_TRUE(QtTexts::follow(Tr::Chinese));
  QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Text"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  QFileDialog dialog(nullptr, QStringLiteral("Title"), QDir::tempPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  box.show();
  dialog.show();
  // The pointer is kept over all steps: the same label must get the new text, not a new label in
  // its place.
  auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(lookIn, nullptr);
  ASSERT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
  writeScreenshot(&box, QStringLiteral("message-box-chinese"));
  writeScreenshot(&dialog, QStringLiteral("file-dialog-chinese"));

  // The second step goes back to English, where a translation is removed and none takes its place;
  // open windows must follow that too.
  const struct {
    Tr::LanguageId language;
    QString cancel;
    QString lookIn;
  } steps[] = {{Tr::German, "Abbrechen", "Suchen in:"}, {Tr::English, "Cancel", "Look in:"}};
  for (const auto& step : steps) {
    // The result is not checked here, as it is false for English by design.
    QtTexts::follow(step.language);
    // The events are only queued and no event loop runs in the test. Without this call the windows
    // would still show the previous language.
    deliverLanguageChange();
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), step.cancel) << qPrintable(Tr::toLanguageCode(step.language));
    EXPECT_EQ(lookIn->text(), step.lookIn) << qPrintable(Tr::toLanguageCode(step.language));
    writeScreenshot(&dialog, QStringLiteral("file-dialog-") + Tr::toLanguageCode(step.language));
  }
}

}  // namespace
