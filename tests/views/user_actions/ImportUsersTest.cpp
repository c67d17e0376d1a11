// The import of users from a JSON file: the reader over the file format's edge cases and bad
// input, and the wizard against the protocol peer, which sends every record of a file in one
// request and sends nothing for a file it cannot read.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "model_types/UserSet.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/ImportUsersRequest.h"
#include "protocol/NetworkMessageType.h"
#include "core/internationalization/TrCommon.h"
#include "support/DisplayLanguage.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/views/user_actions/UserActionsTestSupport.h"
#include "view_util/InteractiveAction.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/impl/ImportUsersJsonFileReader.h"
#include "views/user_actions/impl/ImportUsersWizard.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/select_existing_file_field/SelectExistingFileField.h"

namespace import_users_test {

using namespace user_actions_test;
using user_actions_impl::ImportUsersDonePage;
using user_actions_impl::ImportUsersJsonErrorPage;
using user_actions_impl::ImportUsersJsonFileReader;
using user_actions_impl::ImportUsersSendingPage;
using user_actions_impl::ImportUsersStartPage;
using user_actions_impl::ImportUsersWizard;
using view_util_test::nextTurns;

QList<UserToImport> usersOf(const char* json) {
  return ImportUsersJsonFileReader::toUsersToImport(QJsonDocument::fromJson(QByteArray(json)));
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

TEST(ImportUsersReaderTest, TheFileFormatsEdgeCases) {
  struct Case {
    const char* title;
    const char* json;
    QStringList userNames;
  };
  const Case cases[] = {
      {"an empty array", "[]", {}},
      {"a top-level object", "{\"user_name\": \"amy\"}", {}},
      {"other elements are skipped", "[\"amy\", 12, null, [], {\"user_name\": \"bea\"}]", {"bea"}},
      {"names are trimmed", "[{\"user_name\": \"  cid \\t\"}]", {"cid"}},
      {"a blank, a number or a missing name skips the object",
       "[{\"user_name\": \"   \"}, {\"user_name\": 7}, {\"password\": \"x\"}, {\"user_name\": \"dee\"}]",
       {"dee"}},
      {"repeated names stay, in file order", "[{\"user_name\": \"eve\"}, {\"user_name\": \"ed\"}, {\"user_name\": \"eve\"}]",
       {"eve", "ed", "eve"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    QStringList names;
    for (const UserToImport& user : usersOf(c.json)) {
      EXPECT_FALSE(user.isNull());
      names.append(user.userName());
    }
    EXPECT_EQ(names, c.userNames);
  }
}

TEST(ImportUsersReaderTest, FieldsTheirDefaultsAndWhatIsLogged) {
  struct StatusCase {
    const char* text;
    UserStatus::Value status;
    QtMsgType logType;
    const char* logText;
  };
  const StatusCase statuses[] = {
      {"sUsPeNdEd", UserStatus::Suspended, QtDebugMsg, nullptr},
      {"DeletionInProgress", UserStatus::DeletionInProgress, QtDebugMsg, nullptr},
      {"active", UserStatus::Active, QtDebugMsg, nullptr},
      {" active", UserStatus::Active, QtCriticalMsg, "Unexpected user status name:  active"},
      {"", UserStatus::Active, QtWarningMsg, "statusName is empty"},
  };
  for (const StatusCase& c : statuses) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    EXPECT_EQ(ImportUsersJsonFileReader::statusFromString(QString::fromUtf8(c.text)), UserStatus(c.status));
    if (c.logText) {
      EXPECT_TRUE(log.contains(c.logType, QString::fromUtf8(c.logText)));
    } else {
      EXPECT_EQ(log.count(), 0);
    }
  }

  LogCapture log;
  const QList<UserToImport> users = usersOf(R"([
    {"user_name": "fay", "password": " secret ", "is_admin": true,
     "properties": {"title": "Dr", "first_name": "Fay", "last_name": "Lee", "middle_name": "M", "nickname": "Fee",
                    "date_of_birth": "12/31/1990", "job_title": "Chief", "job_department": "Ops",
                    "job_description": "Runs it", "email_address": "fay@example.test",
                    "phone_number": "+1 555 1,  +1 555 2 ,, +1 555 3", "social_profile_url": "a.test/fay",
                    "postal_address": ""},
     "regular_in_rooms": [12, "13", "x", 12], "moderator_in_rooms": [14]},
    {"user_name": "gus", "is_admin": "true", "properties": "none", "status": "Suspended",
     "properties2": {}, "date_of_birth": "1990-12-31"},
    {"user_name": "hal", "properties": {"date_of_birth": "1990-12-31"}}
  ])");
  ASSERT_EQ(users.size(), 3);
  const UserToImport& fay = users.at(0);
  EXPECT_EQ(fay.password(), QStringLiteral(" secret "));
  EXPECT_TRUE(fay.isAdmin());
  EXPECT_EQ(fay.userStatus(), UserStatus::Active);
  EXPECT_EQ(fay.properties().title(), QStringLiteral("Dr"));
  EXPECT_EQ(fay.properties().firstName(), QStringLiteral("Fay"));
  EXPECT_EQ(fay.properties().lastName(), QStringLiteral("Lee"));
  EXPECT_EQ(fay.properties().middleName(), QStringLiteral("M"));
  EXPECT_EQ(fay.properties().nickname(), QStringLiteral("Fee"));
  EXPECT_EQ(fay.properties().dateOfBirth(), QDate(1990, 12, 31));
  EXPECT_EQ(fay.properties().jobTitle(), QStringLiteral("Chief"));
  EXPECT_EQ(fay.properties().jobDepartment(), QStringLiteral("Ops"));
  EXPECT_EQ(fay.properties().jobDescription(), QStringLiteral("Runs it"));
  EXPECT_EQ(fay.properties().emailAddresses(), QStringList({"fay@example.test"}));
  EXPECT_EQ(fay.properties().phoneNumbers(), QStringList({"+1 555 1", "+1 555 2", "+1 555 3"}));
  EXPECT_EQ(fay.properties().socialProfileUrls(), QStringList({"a.test/fay"}));
  EXPECT_TRUE(fay.properties().postalAddresses().isEmpty());
  EXPECT_EQ(fay.regularInRooms(), FlatSet<long long>({12, 13}));
  EXPECT_EQ(fay.moderatorInRooms(), FlatSet<long long>({14}));
  EXPECT_EQ(log.messages(QtCriticalMsg).filter(QStringLiteral("invalid id entry occurred:")).size(), 1);

  // A string "true" is no administrator; a profile that is no object is an empty one with one
  // empty e-mail address.
  const UserToImport& gus = users.at(1);
  EXPECT_FALSE(gus.isAdmin());
  EXPECT_EQ(gus.userStatus(), UserStatus::Suspended);
  UserProperties empty;
  empty.setEmailAddress(QString());
  EXPECT_EQ(gus.properties(), empty);
  EXPECT_EQ(gus.properties().emailAddresses(), QStringList({QString()}));
  EXPECT_FALSE(users.at(2).properties().dateOfBirth().isValid());
}

TEST(ImportUsersReaderTest, BadFilesFailAsAWholeAndLeaveTheListAlone) {
  QTemporaryDir dir;
  struct Case {
    const char* title;
    QString path;
    QString errorStart;
  };
  const QString tooLarge = writeFile(dir, QStringLiteral("large.json"),
                                     "[" + QByteArray(ImportUsersJsonFileReader::MaxImportSize, ' ') + "]");
  const Case cases[] = {
      {"missing", dir.filePath(QStringLiteral("missing.json")),
       QStringLiteral("Cannot read file: ") + dir.filePath(QStringLiteral("missing.json"))},
      {"invalid JSON", writeFile(dir, QStringLiteral("bad.json"), "[{\"user_name\": \"amy\""),
       QStringLiteral("Json parse error: ")},
      {"truncated to nothing", writeFile(dir, QStringLiteral("empty.json"), ""), QStringLiteral("Json parse error: ")},
      {"over the frame limit", tooLarge, QStringLiteral("File is too large: ") + tooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    QList<UserToImport> users = usersOf("[{\"user_name\": \"kept\"}]");
    QString errorText;
    EXPECT_FALSE(ImportUsersJsonFileReader::read(c.path, &users, &errorText));
    EXPECT_TRUE(errorText.startsWith(c.errorStart)) << errorText.toStdString();
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.first().userName(), QStringLiteral("kept"));
  }
  // A file within the limit whose request would not be: refused the same way. Each of the three
  // million phone numbers takes two bytes in the file and more in the request.
  QByteArray big = "[{\"user_name\": \"many\", \"properties\": {\"phone_number\": \"";
  big += QByteArray("1,").repeated(3000000);
  big += "\"}}]";
  ASSERT_LT(big.size(), ImportUsersJsonFileReader::MaxImportSize);
  const QString wide = writeFile(dir, QStringLiteral("wide.json"), big);
  QList<UserToImport> users;
  QString errorText;
  EXPECT_FALSE(ImportUsersJsonFileReader::read(wide, &users, &errorText));
  EXPECT_EQ(errorText, QStringLiteral("File is too large: ") + wide);

  const QString good = writeFile(dir, QStringLiteral("good.json"), "[{\"user_name\": \"ok\"}]");
  errorText = QStringLiteral("stale");
  EXPECT_TRUE(ImportUsersJsonFileReader::read(good, &users, &errorText));
  EXPECT_TRUE(errorText.isNull());
  EXPECT_EQ(users.size(), 1);
}

// The reader's error texts are English in every display language.
TEST(ImportUsersReaderTest, ErrorTextsAreEnglishInEveryLanguage) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("missing.json"));
  const QString invalid = writeFile(dir, QStringLiteral("bad.json"), "[{");
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    QList<UserToImport> users;
    QString errorText;
    EXPECT_FALSE(ImportUsersJsonFileReader::read(missing, &users, &errorText));
    EXPECT_EQ(errorText, QStringLiteral("Cannot read file: ") + missing) << int(language);
    EXPECT_FALSE(ImportUsersJsonFileReader::read(invalid, &users, &errorText));
    EXPECT_TRUE(errorText.startsWith(QStringLiteral("Json parse error: "))) << int(language);
  }
}

class ImportUsersWizardPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    peer = std::make_unique<ProtocolPeer>();
    seedCompany(peer.get());
    ASSERT_TRUE(peer->start());
    stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  ImportUsersWizard* openWizard() {
    UserActions::importUsersAction(stack->viewContext)->trigger();
    nextTurns();
    const auto wizards = findAllOf<ImportUsersWizard>(stack->mainWindow());
    return wizards.isEmpty() ? nullptr : wizards.last();
  }

  template <typename Page>
  Page* pageOf(ImportUsersWizard* wizard) {
    return dynamic_cast<Page*>(wizard->centralWidget());
  }

  // Types the path and presses Next.
  void choose(ImportUsersWizard* wizard, const QString& path) {
    auto* start = pageOf<ImportUsersStartPage>(wizard);
    ASSERT_NE(start, nullptr);
    start->fileField()->setText(path);
    ASSERT_TRUE(start->nextButton()->isEnabled());
    QTest::mouseClick(start->nextButton(), Qt::LeftButton);
    nextTurns();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  QTemporaryDir dir;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
};

TEST_F(ImportUsersWizardPeerTest, FiveHundredUsersGoOutAsOneRequestAndArrive) {
  QByteArray json = "[";
  for (int i = 0; i < 500; ++i) {
    json += "{\"user_name\": \"import" + QByteArray::number(i) + "\", \"password\": \"Pw-" + QByteArray::number(i) +
            "\", \"properties\": {\"nickname\": \"Imported " + QByteArray::number(i) + "\"}},";
  }
  json.chop(1);
  json += "]";
  const QString path = writeFile(dir, QStringLiteral("users.json"), json);

  ImportUsersWizard* wizard = openWizard();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Import Users"));
  auto* start = pageOf<ImportUsersStartPage>(wizard);
  ASSERT_NE(start, nullptr);
  // Next waits for the path of an existing file.
  EXPECT_FALSE(start->nextButton()->isEnabled());
  start->fileField()->setText(dir.filePath(QStringLiteral("nothing.json")));
  EXPECT_FALSE(start->nextButton()->isEnabled());
  choose(wizard, path);

  auto* sending = pageOf<ImportUsersSendingPage>(wizard);
  ASSERT_NE(sending, nullptr);
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Users Are Ready to Import"));
  EXPECT_TRUE(sending->label()->text().startsWith(QStringLiteral("500 users have been extracted")));
  writeScreenshot(wizard->window(), QStringLiteral("user_actions_import_sending_page"));
  // Back shows the path chosen before.
  QTest::mouseClick(sending->backButton(), Qt::LeftButton);
  nextTurns();
  EXPECT_EQ(pageOf<ImportUsersStartPage>(wizard)->fileField()->text(), path);
  QTest::mouseClick(pageOf<ImportUsersStartPage>(wizard)->nextButton(), Qt::LeftButton);
  nextTurns();

  sending = pageOf<ImportUsersSendingPage>(wizard);
  ASSERT_NE(sending, nullptr);
  QTest::mouseClick(sending->importButton(), Qt::LeftButton);
  EXPECT_FALSE(sending->importButton()->isEnabled());
  ASSERT_TRUE(waitUntil([&] { return pageOf<ImportUsersDonePage>(wizard) != nullptr; }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::ImportUsersRequest), 1);
  const auto request = peer->lastReceivedAs<ImportUsersRequest>(NetworkMessageType::ImportUsersRequest);
  ASSERT_EQ(request->usersToImport().size(), 500);
  EXPECT_EQ(request->usersToImport().at(499).userName(), QStringLiteral("import499"));
  EXPECT_EQ(pageOf<ImportUsersDonePage>(wizard)->label()->text(), QStringLiteral("User import completed successfully."));
  // The new users reach the local data through the server's announcement.
  ASSERT_TRUE(waitUntil([&] { return stack->engine()->userEngine()->allUsers().size() == 507; }));

  QPointer<ImportUsersWizard> closing = wizard;
  QTest::mouseClick(pageOf<ImportUsersDonePage>(wizard)->okButton(), Qt::LeftButton);
  nextTurns();
  EXPECT_TRUE(closing.isNull());
}

// Only the sending page's text and Import button, the done page's text and the common Next and Ok
// follow the display language; every other text of the wizard is English.
TEST_F(ImportUsersWizardPeerTest, MostTextsAreEnglishInEveryLanguage) {
  QString englishSending;
  QString englishDone;
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    ImportUsersWizard wizard(stack->viewContext, nullptr);
    EXPECT_EQ(wizard.windowTitle(), "Import Users") << int(language);
    auto* start = new ImportUsersStartPage(&wizard);
    EXPECT_EQ(start->windowTitle(), "Import Users") << int(language);
    auto* intro = start->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->text().startsWith("Here you can create users in bulk")) << int(language);
    EXPECT_EQ(start->fileField()->label()->text(), "JSON file path") << int(language);
    EXPECT_EQ(start->nextButton()->text(), TrCommon::next()) << int(language);
    auto* error = new ImportUsersJsonErrorPage(QStringLiteral("Cannot read file: x"), &wizard);
    EXPECT_EQ(error->windowTitle(), "JSON-file Read Error") << int(language);
    EXPECT_EQ(error->label()->text(), "The following error occurred while reading the JSON-file: <p><b>Cannot read "
                                      "file: x</b></p>Please correct the error to continue.")
        << int(language);
    EXPECT_EQ(error->backButton()->text(), "Back") << int(language);
    auto* sending = new ImportUsersSendingPage({}, &wizard);
    EXPECT_EQ(sending->windowTitle(), "Users Are Ready to Import") << int(language);
    EXPECT_EQ(sending->backButton()->text(), "Back") << int(language);
    auto* done = new ImportUsersDonePage(&wizard);
    EXPECT_EQ(done->okButton()->text(), TrCommon::ok()) << int(language);
    if (language == Tr::English) {
      englishSending = sending->label()->text();
      englishDone = done->label()->text();
    } else {
      EXPECT_NE(sending->label()->text(), englishSending) << int(language);
      EXPECT_NE(done->label()->text(), englishDone) << int(language);
    }
  }
}

// Offline the Import button stays: the request waits in the network layer, which logs in for it,
// and the wizard ends as it does online.
TEST_F(ImportUsersWizardPeerTest, AnImportPressedOfflineGoesOutAfterTheLoginItStarts) {
  const QString path = writeFile(dir, QStringLiteral("one.json"), "[{\"user_name\": \"later\"}]");
  ImportUsersWizard* wizard = openWizard();
  ASSERT_NE(wizard, nullptr);
  choose(wizard, path);
  auto* sending = pageOf<ImportUsersSendingPage>(wizard);
  ASSERT_NE(sending, nullptr);
  stack->network()->logout();
  ASSERT_TRUE(waitUntil([&] { return stack->network()->networkState() == NetworkState::Offline; }));

  QTest::mouseClick(sending->importButton(), Qt::LeftButton);
  EXPECT_TRUE(sending->importButton()->isEnabled());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::ImportUsersRequest), 0);
  ASSERT_TRUE(waitUntil([&] { return pageOf<ImportUsersDonePage>(wizard) != nullptr; }));
  EXPECT_TRUE(stack->network()->isLoggedIn());
  ASSERT_EQ(peer->receivedCount(NetworkMessageType::ImportUsersRequest), 1);
  const auto request = peer->lastReceivedAs<ImportUsersRequest>(NetworkMessageType::ImportUsersRequest);
  ASSERT_EQ(request->usersToImport().size(), 1);
  EXPECT_EQ(request->usersToImport().first().userName(), QStringLiteral("later"));
}

TEST_F(ImportUsersWizardPeerTest, AFileThatCannotBeReadShowsTheErrorPageAndSendsNothing) {
  const QString invalid = writeFile(dir, QStringLiteral("invalid.json"), "[{\"user_name\": <b>x</b>}]");
  const QString oversized =
      writeFile(dir, QStringLiteral("oversized.json"), QByteArray(ImportUsersJsonFileReader::MaxImportSize + 1, ' '));
  const QString missing = writeFile(dir, QStringLiteral("gone.json"), "[]");
  struct Case {
    QString path;
    bool removeAfterChoosing;
    QString error;
  };
  const Case cases[] = {
      {invalid, false, QStringLiteral("Json parse error: ")},
      {oversized, false, QStringLiteral("File is too large: ") + oversized},
      {missing, true, QStringLiteral("Cannot read file: ") + missing},
  };
  ImportUsersWizard* wizard = openWizard();
  ASSERT_NE(wizard, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    auto* start = pageOf<ImportUsersStartPage>(wizard);
    ASSERT_NE(start, nullptr);
    start->fileField()->setText(c.path);
    if (c.removeAfterChoosing) QFile::remove(c.path);
    QTest::mouseClick(start->nextButton(), Qt::LeftButton);
    nextTurns();
    auto* error = pageOf<ImportUsersJsonErrorPage>(wizard);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("JSON-file Read Error"));
    EXPECT_TRUE(error->label()->text().contains(QStringLiteral("<p><b>") + c.error.toHtmlEscaped()));
    if (c.path == invalid) writeScreenshot(wizard->window(), QStringLiteral("user_actions_import_error_page"));
    QTest::mouseClick(error->backButton(), Qt::LeftButton);
    nextTurns();
    EXPECT_EQ(pageOf<ImportUsersStartPage>(wizard)->fileField()->text(), c.path);
  }
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::ImportUsersRequest), 0);
}

TEST_F(ImportUsersWizardPeerTest, OneWizardPerProfileAndOnlyForActiveAdministrators) {
  ImportUsersWizard* first = openWizard();
  ASSERT_NE(first, nullptr);
  first->setJsonFilePath(QStringLiteral("/remembered"));
  openWizard();
  EXPECT_TRUE(waitUntil([&] { return findAllOf<ImportUsersWizard>(stack->mainWindow()).size() == 1; }));
  EXPECT_EQ(findAllOf<ImportUsersWizard>(stack->mainWindow()).first(), first);

  auto bob = loggedInStack(peer.get(), QStringLiteral("bob"), QStringLiteral("bobs"));
  QAction* bobsImport = UserActions::importUsersAction(bob->viewContext);
  EXPECT_NE(bobsImport, UserActions::importUsersAction(stack->viewContext));
  EXPECT_EQ(bobsImport, UserActions::importUsersAction(bob->viewContext));
  EXPECT_FALSE(bobsImport->isVisible());
  EXPECT_FALSE(bobsImport->isEnabled());
  EXPECT_EQ(bobsImport->text(), QStringLiteral("Import"));
  EXPECT_EQ(bobsImport->toolTip(), QStringLiteral("Import users from JSON"));
  EXPECT_TRUE(UserActions::importUsersAction(stack->viewContext)->isVisible());
}

}  // namespace import_users_test
