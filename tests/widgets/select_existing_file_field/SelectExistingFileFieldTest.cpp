#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <utility>

#include "helpers/WidgetsTestSupport.h"
#include "support/DisplayLanguage.h"
#include "look/Glyphs.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MTextFieldOverlay.h"
#include "widgets/mtext_field/MTextFieldSupportBar.h"
#include "widgets/select_existing_file_field/SelectExistingFileField.h"

namespace select_existing_file_field_test {

using namespace widgets_test;

class SelectExistingFileFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(400, 200));
    m_field = new SelectExistingFileField(m_host.get());
    ASSERT_TRUE(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("users.csv"));
    QFile file(m_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name\n");
  }

  MTextFieldSupportBar* supportBar() const { return m_field->overlay()->supportBar(); }

  // Runs the field's dialog; `answer` handles it from inside its event loop.
  void browseAnswering(const std::function<void(QFileDialog*)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, m_field, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      answered = true;
      m_dialogTitle = dialog->windowTitle();
      m_dialogFolder = dialog->directory().absolutePath();
      m_dialogFilters = dialog->nameFilters();
      answer(dialog);
    });
    m_field->browseFiles();
    EXPECT_TRUE(answered);
  }

  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  SelectExistingFileField* m_field = nullptr;
  QTemporaryDir m_dir;
  QString m_file;
  QString m_dialogTitle;
  QString m_dialogFolder;
  QStringList m_dialogFilters;
};

TEST_F(SelectExistingFileFieldTest, CaptionAndBrowseButton) {
  EXPECT_EQ(m_field->label()->text(), "Select Existing File");
  auto* button = qobject_cast<MButton*>(m_field->infoWidget());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->fetchSvgIcon(), Glyphs::browseFiles());
  EXPECT_EQ(button->style(), MButtonStyleLight::global());
}

TEST_F(SelectExistingFileFieldTest, AMissingFileGetsTheValidatorsMessage) {
  m_field->setText(m_dir.filePath(QStringLiteral("missing.csv")));
  EXPECT_FALSE(m_field->isTextValid());
  EXPECT_EQ(supportBar()->supportingText(), "File not found at specified path");
  EXPECT_EQ(supportBar()->supportingTextColor(), QColor(0xff0000));

  // A folder is not a file either.
  m_field->setText(m_dir.path());
  EXPECT_FALSE(m_field->isTextValid());
  EXPECT_EQ(supportBar()->supportingText(), "File not found at specified path");

  m_field->setText(m_file);
  EXPECT_TRUE(m_field->isTextValid());
  EXPECT_TRUE(supportBar()->supportingText().isEmpty());
}

TEST_F(SelectExistingFileFieldTest, TheDialogOpensInTheHomeFolderAndAChosenFileBecomesTheText) {
  browseAnswering([this](QFileDialog* dialog) {
    dialog->setDirectory(m_dir.path());
    dialog->selectFile(m_file);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(m_dialogTitle, "Select File");
  EXPECT_EQ(m_dialogFolder, QDir(QDir::homePath()).absolutePath());
  EXPECT_EQ(m_dialogFilters, QStringList({"All Files (*.*)"}));
  EXPECT_EQ(QFileInfo(m_field->text()), QFileInfo(m_file));
  EXPECT_TRUE(m_field->isTextValid());
}

// The label, the dialog's caption and its filter are plain English in every display language.
TEST_F(SelectExistingFileFieldTest, ItsTextsAreEnglishInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    SelectExistingFileField field(m_host.get());
    EXPECT_EQ(field.label()->text(), "Select Existing File") << int(language);
    SelectExistingFileField* fixtureField = std::exchange(m_field, &field);
    browseAnswering([](QFileDialog* dialog) { dialog->reject(); });
    m_field = fixtureField;
    EXPECT_EQ(m_dialogTitle, "Select File") << int(language);
    EXPECT_EQ(m_dialogFilters, QStringList({"All Files (*.*)"})) << int(language);
  }
}

TEST_F(SelectExistingFileFieldTest, ACancelledDialogKeepsTheText) {
  m_field->setText(m_file);
  browseAnswering([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(m_field->text(), m_file);
}

}  // namespace select_existing_file_field_test
