/*
 * Runs the input validators over tables of inputs and compares each result with the expected
 * validity, replacement text, message and colour. Most tests pass a validator and its rows to one
 * shared helper, which calls validate() on each input. The password test compares results
 * directly, because its colour changes with the strength. The expected texts are English, so the
 * tests need English as the display language at their start; those that switch it do so through a
 * guard that puts the previous one back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/input_validators/EmailAddressInputValidator.h"
#include "core/input_validators/ExistingFilePathNameValidator.h"
#include "core/input_validators/FileNameInputValidator.h"
#include "core/input_validators/HostNameInputValidator.h"
#include "core/input_validators/PasswordInputValidator.h"
#include "core/input_validators/PortNumberInputValidator.h"
#include "core/input_validators/UserNameInputValidator.h"
#include "core/internationalization/Tr.h"

namespace {

// The colour that every row given to expectAll() must come back with, valid rows included, so the
// colour alone does not tell an error.
const QString kRed = QStringLiteral("#ff0000");

// One input and what validate() must return for it. The corrected text is the validator's
// replacement for the input: the input itself where nothing is changed, and empty where nothing is
// left or the validator offers none.
struct Expected {
  QString input;
  bool valid;
  QString corrected;
  QString message;
};

// Uses EXPECT checks, so one failing row does not hide the rows after it. The input is printed
// with each failure because all rows share the same source lines.
void expectAll(const AbstractInputValidator& validator, const QList<Expected>& cases) {
  for (const Expected& c : cases) {
    const InputValidationResult result = validator.validate(c.input);
    EXPECT_EQ(result.isValid(), c.valid) << c.input.toStdString() << " " << result.toString().toStdString();
    EXPECT_EQ(result.autoreplaceText(), c.corrected) << c.input.toStdString();
    EXPECT_EQ(result.message(), c.message) << c.input.toStdString();
    EXPECT_EQ(result.color(), kRed) << c.input.toStdString();
  }
}

// Switches the process-wide display language for one scope. The destructor also runs when a failed
// ASSERT leaves the test early, so later tests still find the language they expect.
class DisplayLanguageGuard {
 public:
  // The old language is read in the initialiser list, before the body sets the new one. Read after
  // the switch, it would be the new language and nothing would be restored.
  explicit DisplayLanguageGuard(Tr::LanguageId id) : m_previous(Tr::displayLanguage()) { Tr::setDisplayLanguage(id); }
  ~DisplayLanguageGuard() { Tr::setDisplayLanguage(m_previous); }

 private:
  Tr::LanguageId m_previous;
};

}  // namespace

// The debug text prints values without quotes, so the empty message shows as nothing between
// "m_message=" and the comma.
TEST(InputValidationResult, DefaultsAndDebugText) {
  const InputValidationResult empty;
  EXPECT_FALSE(empty.isValid());
  EXPECT_TRUE(empty.message().isEmpty());
  EXPECT_EQ(InputValidationResult(true, "a", "", "#ff0000").toString(),
            "QString InputValidationResult[m_isValid=true, m_autoreplaceText=a, m_message=, m_color=#ff0000]");
}

// Both limits are inclusive: with 1 to 5, five characters pass and six fail. Text that is too long
// is reported but not cut, so "123456" comes back whole.
TEST(AbstractInputValidator, LengthLimitsAndRequirements) {
  AbstractInputValidator validator(1, 5, nullptr);
  expectAll(validator, {{"", false, "", "Must be min 1 character(s) long"},
                        {"123456", false, "123456", "Must be max 5 character(s) long"},
                        {"12345", true, "12345", ""}});
  EXPECT_EQ(HostNameInputValidator().requirements(), "The field must be from 1 to 253 characters long.");
  EXPECT_EQ(PortNumberInputValidator().requirements(), "The field must be from 1 to 5 characters long.");
  EXPECT_EQ(EmailAddressInputValidator().requirements(), "The field must be from 1 to 253 characters long.");
}

// The validator is built once, before any guard, yet its texts change with each guard. They must
// therefore be looked up at the call and not kept from construction.
TEST(AbstractInputValidator, MessagesFollowTheDisplayLanguage) {
  AbstractInputValidator validator(2, 5, nullptr);
  {
    DisplayLanguageGuard german(Tr::German);
    EXPECT_EQ(validator.validate("a").message(), QString::fromUtf8("Muss mindestens 2 Zeichen lang sein"));
    // "x1" is within the length limits, so it is the letter that brings up the digits message.
    EXPECT_EQ(PortNumberInputValidator().validate("x1").message(), "Nur Ziffern verwenden");
  }
  {
    DisplayLanguageGuard chinese(Tr::Chinese);
    EXPECT_EQ(validator.requirements(), QString::fromUtf8("该字段长度必须为 2 到 5 个字符。"));
  }
  // Both guards are gone here, so this also checks that they restored English.
  EXPECT_EQ(validator.validate("a").message(), "Must be min 2 character(s) long");
}

TEST(EmailAddressInputValidator, PatternDecidesAlone) {
  const QString invalid = "Invalid email address format";
  // 290 letters and the 12 characters of "@example.com" make 302, more than the 253 that
  // requirements() names. The row is still valid, and the empty input gets the format message
  // instead of the length one: the pattern decides, not the length limits.
  const QString longLocal = QString(290, QLatin1Char('a')) + "@example.com";
  expectAll(EmailAddressInputValidator(), {{"john.doe-1@mail.example.org", true, "john.doe-1@mail.example.org", ""},
                                           {"a@b.museum", false, "a@b.museum", invalid},
                                           {"a@localhost", false, "a@localhost", invalid},
                                           {"a b@c.de", false, "a b@c.de", invalid},
                                           {"", false, "", invalid},
                                           {"a@b.de\n", true, "a@b.de\n", ""},
                                           {longLocal, true, longLocal, ""}});
}

TEST(ExistingFilePathNameValidator, OnlyExistingRegularFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The file stays empty, since existing is enough to pass. The folder that holds it exists too
  // but is rejected, as it is not a regular file. The replacement text is empty in every row, even
  // for the valid path.
  const QString filePath = dir.filePath("file.txt");
  QFile file(filePath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString notFound = "File not found at specified path";
  expectAll(ExistingFilePathNameValidator(), {{filePath, true, "", ""},
                                              {dir.path(), false, "", notFound},
                                              {dir.filePath("missing"), false, "", notFound},
                                              {"", false, "", notFound}});
  EXPECT_EQ(ExistingFilePathNameValidator().requirements(), "The path must point to an existing file.");
}

TEST(FileNameInputValidator, Rules) {
  const QString forbidden = "File name cannot contain following characters \\/:*?\"<>| or control characters";
  // The rows also fix which rule speaks first. "a/b." breaks two rules: the forbidden character is
  // reported and removed, and the final dot stays in "ab.". With no forbidden character,
  // "report..." loses all its final dots at once. Spaces around a name are trimmed without making
  // it invalid, but two spaces alone leave nothing printable.
  expectAll(FileNameInputValidator(),
            {{"  ", false, "", "File name must contain at least one printable character"},
             {"a:b?.txt", false, "ab.txt", forbidden},
             {QString("x") + QChar(0x7f) + QChar(0x01) + "y", false, "xy", forbidden},
             {"report...", false, "report", "File name can not end with a dot"},
             {" notes.txt ", true, "notes.txt", ""},
             {"a/b.", false, "ab.", forbidden},
             {"", false, "", "Must be min 1 character(s) long"}});
  EXPECT_EQ(FileNameInputValidator().requirements(),
            "A valid file name must be 1 to 4096 characters long, contain at least one printable character, cannot "
            "end with a dot, cannot include control characters, and must not contain the following characters: "
            "\\/:*?\"<>|");
}

// The file validators' messages are English in every display language; only the file name's
// requirements are translated.
TEST(FileValidators, MessagesStayEnglishInEveryLanguage) {
  // Taken before the first guard, while the language is still English, as the reference for the
  // comparison at the end of the loop.
  const QString englishRequirements = FileNameInputValidator().requirements();
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    const FileNameInputValidator fileName;
    EXPECT_EQ(fileName.validate("  ").message(), "File name must contain at least one printable character")
        << int(language);
    EXPECT_EQ(fileName.validate("a:b").message(),
              "File name cannot contain following characters \\/:*?\"<>| or control characters")
        << int(language);
    EXPECT_EQ(fileName.validate("report.").message(), "File name can not end with a dot") << int(language);
    const ExistingFilePathNameValidator existingFile;
    EXPECT_EQ(existingFile.validate("").message(), "File not found at specified path") << int(language);
    EXPECT_EQ(existingFile.requirements(), "The path must point to an existing file.") << int(language);
    // Compares two booleans, so it checks both directions: the text equals the English one for
    // English and must differ from it for every other language.
    EXPECT_EQ(fileName.requirements() == englishRequirements, language == Tr::English) << int(language);
  }
}

TEST(HostNameInputValidator, Rules) {
  const QString badChar = "Use only letters, numbers, dashes and dots in the host name";
  // The literal is split before "b" because a hex escape takes in all hex digits that follow, and
  // b is one. The character lies outside the BMP, so QString holds it as two UTF-16 units; both
  // must go to leave "ab".
  const QString outsideBmp = QString::fromUtf8("a\xF0\x9F\x98\x80" "b");
  // Capitals are lowered without an error. Each call corrects only the fault it reports: "a.$.b"
  // loses the "$" and becomes "a..b", which would need a second call to become "a.b". A dot at
  // either end is reported but left in place.
  expectAll(HostNameInputValidator(),
            {{"Files.Intranet", true, "files.intranet", ""},
             {"a..b", false, "a.b", "Multiple consecutive dots are not allowed in the host name"},
             {".intranet", false, ".intranet", "Dots are not allowed at the beginning of the hostname"},
             {"intranet.", false, "intranet.", "Dots are not allowed at the end of the hostname"},
             {"intra net", false, "intranet", badChar},
             {"::1", true, "::1", ""},
             {"fe80::1", true, "fe80::1", ""},
             {"a.$.b", false, "a..b", badChar},
             {QString::fromUtf8("bücher.intranet"), true, QString::fromUtf8("bücher.intranet"), ""},
             {outsideBmp, false, "ab", badChar},
             {QString(254, QLatin1Char('a')), false, QString(254, QLatin1Char('a')), "Must be max 253 character(s) long"}});
}

TEST(PortNumberInputValidator, Rules) {
  // "0" and "65536" pass the digit and length checks and fail on the range, while "123456" is
  // already stopped by its length. Characters that are not digits are dropped, so "8o80" becomes
  // "880" and "abc" becomes empty.
  const QString range = "The port number must be from 1 to 65535";
  expectAll(PortNumberInputValidator(), {{"443", true, "443", ""},
                                         {"0", false, "0", range},
                                         {"65536", false, "65536", range},
                                         {"8o80", false, "880", "Use numbers only"},
                                         {"abc", false, "", "Use numbers only"},
                                         {"123456", false, "123456", "Must be max 5 character(s) long"}});
  // The static check takes a number directly; the four calls sit on both sides of each end of the
  // range.
  EXPECT_FALSE(PortNumberInputValidator::isValid(0));
  EXPECT_FALSE(PortNumberInputValidator::isValid(65536));
  EXPECT_TRUE(PortNumberInputValidator::isValid(1));
  EXPECT_TRUE(PortNumberInputValidator::isValid(65535));
}

TEST(UserNameInputValidator, Rules) {
  // Characters that are not accepted are removed, not replaced by similar ones: "jürgen" becomes
  // "jrgen". The space counts among them. Capitals are lowered and the name stays valid.
  expectAll(UserNameInputValidator(),
            {{"Alice", true, "alice", ""},
             {"al ice", false, "alice", "Use ASCII printable characters only"},
             {QString::fromUtf8("jürgen"), false, "jrgen", "Use ASCII printable characters only"},
             {QString(129, QLatin1Char('a')), false, QString(129, QLatin1Char('a')), "Must be max 128 character(s) long"}});
  EXPECT_EQ(UserNameInputValidator().requirements(),
            "Username must be unique, from 1 to 128 characters long and contain ASCII printable characters only.");
}

TEST(PasswordInputValidator, ModesAndStrengthLine) {
  // The default mode is for a password that already exists: the space is accepted and no strength
  // is shown.
  const PasswordInputValidator existing;
  EXPECT_EQ(existing.validationMode(), PasswordInputValidator::ExistingPassword);
  EXPECT_EQ(existing.validate("pass word"), InputValidationResult(true, "pass word", "", kRed));

  // For a new password the space is an error, yet the text comes back as typed, unlike a user
  // name, which loses its space.
  const PasswordInputValidator fresh(PasswordInputValidator::NewPassword);
  EXPECT_EQ(fresh.validate("pass word"),
            InputValidationResult(false, "pass word", "Use Latin letters, numbers and special characters", kRed));
  EXPECT_EQ(fresh.validate(QString::fromUtf8("pässword")).message(), "Use Latin letters, numbers and special characters");
  // A valid new password still carries a message, the strength line, and takes its colour from the
  // strength. A message is therefore no sign of an error; isValid() has to be asked.
  EXPECT_EQ(fresh.validate("abc"), InputValidationResult(true, "abc", "Strength: Very weak", "#ff8000"));
  EXPECT_EQ(fresh.validate("Xy7#kL2$pQ9!"), InputValidationResult(true, "Xy7#kL2$pQ9!", "Strength: Very strong", "#00e000"));
  EXPECT_EQ(fresh.validate("").message(), "Must be min 1 character(s) long");
  EXPECT_EQ(fresh.requirements(),
            "Password must be from 1 to 128 characters long. It should be mix of upper and lower case Latin letters, "
            "numbers and special characters.");

  // Lives to the end of the test. The validator was built under English, so both the label and the
  // level name must be translated at the call.
  DisplayLanguageGuard french(Tr::French);
  EXPECT_EQ(fresh.validate("abc").message(), QString::fromUtf8("Robustesse: Très faible"));
}
