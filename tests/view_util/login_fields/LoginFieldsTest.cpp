// The fields of the login screens: what they show, what they accept and say, and the proxy fold.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "config/ApplicationConfig.h"
#include "core/internationalization/Tr.h"
#include "look/MPalette.h"
#include "support/Screenshot.h"
#include "view_util/login_fields/QueldaLoginAdvancedOptionsWidget.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "widgets/info_button/InfoButton.h"
#include "widgets/mgroup_box/MAccordion.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MTextFieldOverlay.h"
#include "widgets/mtext_field/MTextFieldSupportBar.h"

namespace login_fields_test {

// Lets the tables below name a field class as plain data; makeField turns the value into a widget.
enum class FieldKind { Host, Port, UserName };

// Gives each test an empty configuration with one profile. A test calls makeHost first and then
// puts its fields under that host, which owns them.
class LoginFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected texts are English, and the language is a static setting that a test may have
    // changed.
    Tr::setDisplayLanguage(Tr::English);
    // Cleared before the configuration is created, so that it cannot pick up settings left by an
    // earlier test.
    QSettings().clear();
    config = std::make_unique<ApplicationConfig>();
    profile = config->getOrCreateProfile(QStringLiteral("Work"));
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // the profile without checking it.
    ASSERT_NE(profile, nullptr);
  }

  // Takes things down in order of use: the host with its widgets first, then the palette they draw
  // with, then the configuration the profile came from.
  void TearDown() override {
    host.reset();
    palette.reset();
    config.reset();
    // No event loop runs between tests, so objects released with deleteLater would linger. A null
    // receiver delivers the pending deletions for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSettings().clear();
  }

  // Call it only when no earlier host is left. The palette is replaced before the host, so an old
  // host would outlive its palette for a moment.
  QWidget* makeHost(bool dark) {
    palette = std::make_unique<MPalette>();
    if (dark) palette->setDarkColors(QColor(0x808080));
    host = std::make_unique<QWidget>();
    // Set before any field exists, so fields created under the host find this palette from the
    // start.
    palette->setInstanceOn(host.get());
    host->setAutoFillBackground(true);
    // Child widgets inherit a Qt palette from their parent, so the standard parts of the form
    // follow the scheme as well.
    host->setPalette(palette->qpalette());
    return host.get();
  }

  // The host becomes the parent and deletes the field, unless the test deletes it earlier. Without
  // makeHost the parent would be null and nobody would own the field.
  MTextField* makeField(FieldKind kind) {
    switch (kind) {
      case FieldKind::Host:
        return new QueldaServerHostField(host.get());
      case FieldKind::Port:
        return new QueldaServerPortField(host.get());
      case FieldKind::UserName:
        return new QueldaUserNameField(host.get());
    }
    // Reached only for a value outside the enum, as each named kind returns above.
    return nullptr;
  }

  // Returns an empty string if the info widget is absent or of another class, because qobject_cast
  // then gives null. A comparison with the expected help fails instead of crashing.
  static QString infoText(MTextField* field) {
    auto* info = qobject_cast<InfoButton*>(field->infoWidget());
    return info ? info->text() : QString();
  }

  // Reads the message from the support bar, where the user sees it, so the tests cover the way
  // from validation to display and not just the result.
  static QString shownMessage(MTextField* field) { return field->overlay()->supportBar()->supportingText(); }

  // Members are destroyed in reverse order, so even without TearDown the host would go before the
  // palette, and both before the configuration.
  std::unique_ptr<ApplicationConfig> config;
  // Comes from the configuration and is not deleted here; do not use it after the configuration is
  // reset.
  Profile* profile = nullptr;
  std::unique_ptr<MPalette> palette;
  std::unique_ptr<QWidget> host;
};

TEST_F(LoginFieldsTest, FieldsStartEmptyWithTheirCaptionAndHelp) {
  makeHost(false);
  const struct {
    FieldKind kind;
    QString label;
    QString info;
  } cases[] = {
      {FieldKind::Host, QStringLiteral("Server Host"),
       QStringLiteral("The field must be from 1 to 253 characters long.")},
      {FieldKind::Port, QStringLiteral("Server Port"),
       QStringLiteral("The <b>Server Host</b> and <b>Server Port</b> together represent a unique identifier for the "
                      "Quelda server.")},
      {FieldKind::UserName, QStringLiteral("Username"),
       QStringLiteral("The <b>Username</b> represents your unique identity on the Quelda server.")},
  };
  for (const auto& c : cases) {
    MTextField* field = makeField(c.kind);
    SCOPED_TRACE(c.label.toStdString());
    // Fatal, because the label is dereferenced next.
    ASSERT_NE(field->label(), nullptr);
    EXPECT_EQ(field->label()->text(), c.label);
    EXPECT_EQ(infoText(field), c.info);
    EXPECT_EQ(field->editorType(), MTextField::LineEditor);
    auto* editor = qobject_cast<QLineEdit*>(field->editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().isEmpty());
    EXPECT_TRUE(editor->placeholderText().isEmpty());
    EXPECT_TRUE(editor->inputMask().isEmpty());
    // Compared with a fresh QLineEdit, whose limit is Qt's default. A shorter limit would cut long
    // input silently, and the "Must be max" message could never appear.
    EXPECT_EQ(editor->maxLength(), QLineEdit().maxLength()) << "no length limit of the editor's own";
    // Empty and required: the asterisk, no message, not valid.
    EXPECT_FALSE(field->isTextValid());
    EXPECT_TRUE(field->overlay()->isAsteriskDrawn());
    EXPECT_TRUE(shownMessage(field).isEmpty());
  }
}

// Each row gives a field, a text and the message expected for it. Where a text breaks several
// rules, the row also fixes which check comes first.
TEST_F(LoginFieldsTest, EachFieldAcceptsWhatItsValidatorAcceptsAndSaysTheFirstProblem) {
  makeHost(false);
  const QString tooLong = QStringLiteral("Must be max %1 character(s) long");
  const QString badHostChar = QStringLiteral("Use only letters, numbers, dashes and dots in the host name");
  const QString portRange = QStringLiteral("The port number must be from 1 to 65535");
  const QString notAscii = QStringLiteral("Use ASCII printable characters only");
  // Length comes before content: 254 underscores report the length and not the bad character, and
  // 123456 reports more than 5 characters and not the range. Blanks are not trimmed, so " 443" is
  // refused as not numeric.
  const struct {
    FieldKind kind;
    QString text;
    QString message;  // empty: valid
  } cases[] = {
      {FieldKind::Host, QStringLiteral("chat.example.com"), {}},
      {FieldKind::Host, QStringLiteral("CHAT.Example.COM"), {}},
      {FieldKind::Host, QStringLiteral("::1"), {}},
      {FieldKind::Host, QStringLiteral("fe80::1:2"), {}},
      {FieldKind::Host, QStringLiteral("пример.рф"), {}},
      {FieldKind::Host, QStringLiteral("a..b"), QStringLiteral("Multiple consecutive dots are not allowed in the host name")},
      {FieldKind::Host, QStringLiteral(".example"), QStringLiteral("Dots are not allowed at the beginning of the hostname")},
      {FieldKind::Host, QStringLiteral("example."), QStringLiteral("Dots are not allowed at the end of the hostname")},
      {FieldKind::Host, QStringLiteral("chat example"), badHostChar},
      {FieldKind::Host, QStringLiteral("chat_example"), badHostChar},
      // Characters are examined first, left to right; the dots at the ends come after them.
      {FieldKind::Host, QStringLiteral(".a_b"), badHostChar},
      {FieldKind::Host, QStringLiteral("a..b_"), QStringLiteral("Multiple consecutive dots are not allowed in the host name")},
      {FieldKind::Host, QString(253, QLatin1Char('a')), {}},
      {FieldKind::Host, QString(254, QLatin1Char('_')), tooLong.arg(253)},
      {FieldKind::Port, QStringLiteral("1"), {}},
      {FieldKind::Port, QStringLiteral("65535"), {}},
      {FieldKind::Port, QStringLiteral("0"), portRange},
      {FieldKind::Port, QStringLiteral("65536"), portRange},
      {FieldKind::Port, QStringLiteral("123456"), tooLong.arg(5)},
      {FieldKind::Port, QStringLiteral("44a"), QStringLiteral("Use numbers only")},
      {FieldKind::Port, QStringLiteral(" 443"), QStringLiteral("Use numbers only")},
      {FieldKind::UserName, QStringLiteral("alice"), {}},
      {FieldKind::UserName, QStringLiteral("Alice!~"), {}},
      {FieldKind::UserName, QStringLiteral("alice smith"), notAscii},
      {FieldKind::UserName, QStringLiteral("jürgen"), notAscii},
      {FieldKind::UserName, QString(128, QLatin1Char('u')), {}},
      {FieldKind::UserName, QString(129, QLatin1Char('u')), tooLong.arg(128)},
  };
  for (const auto& c : cases) {
    // Shortened, as the longest texts run to 254 characters and would flood a failure report.
    SCOPED_TRACE(c.text.left(40).toStdString());
    MTextField* field = makeField(c.kind);
    // Connected before setText to catch its signal. Each row gets a new, empty field, so every
    // text in the table is a real change.
    QSignalSpy changed(field, &MTextField::textChanged);
    field->setText(c.text);
    // Exactly one signal: validating and showing a message must not change the text again.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(field->text(), c.text) << "the field never rewrites what was typed";
    EXPECT_EQ(field->isTextValid(), c.message.isEmpty());
    EXPECT_EQ(shownMessage(field), c.message);
    // The asterisk marks an empty required field, so it must go once there is text, even when that
    // text is invalid.
    EXPECT_FALSE(field->overlay()->isAsteriskDrawn());
    if (!c.message.isEmpty()) {
      EXPECT_EQ(field->overlay()->supportBar()->supportingTextColor(), QColor(0xFF0000));
    }
    // Removes the field before the next row instead of letting them pile up under the host. The
    // spy may outlive it, since Qt drops the connection with the sender.
    delete field;
  }
}

// Error texts set from outside, such as a failed connection, last only until the text changes.
// Validation then decides again what is shown.
TEST_F(LoginFieldsTest, AnErrorTextGivesWayToTheNextValidation) {
  makeHost(false);
  auto* port = new QueldaServerPortField(host.get());
  port->setText(QStringLiteral("6553"));
  port->setErrorText(QStringLiteral("Connection refused"));
  EXPECT_EQ(shownMessage(port), QStringLiteral("Connection refused"));
  // Typed into the inner editor, as a user would. setText leaves the cursor at the end, so 6553
  // becomes 65536, just above the range.
  QTest::keyClick(port->editor(), Qt::Key_6);
  EXPECT_EQ(port->text(), QStringLiteral("65536"));
  EXPECT_EQ(shownMessage(port), QStringLiteral("The port number must be from 1 to 65535"));
  port->setErrorText(QStringLiteral("Connection refused"));
  // Goes back to 6553, which is valid. The outside error must vanish here even though validation
  // has no message to put in its place.
  QTest::keyClick(port->editor(), Qt::Key_Backspace);
  EXPECT_TRUE(port->isTextValid());
  EXPECT_TRUE(shownMessage(port).isEmpty());
}

TEST_F(LoginFieldsTest, TheProxyFoldOpensTheProfilesProxyOptionsAndStaysOpen) {
  makeHost(false);
  auto* options = new QueldaLoginAdvancedOptionsWidget(profile, host.get());
  host->resize(300, 120);
  options->setGeometry(10, 10, 280, 100);
  // isVisible is true only when all ancestors are shown as well, so the checks on the fold need a
  // shown host.
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));

  EXPECT_EQ(options->accordion()->text(), QStringLiteral("Advanced Options"));
  EXPECT_EQ(options->proxySettingsLabel()->text(), QStringLiteral("Proxy settings"));
  EXPECT_TRUE(options->proxySettingsLabel()->isClickable());
  EXPECT_TRUE(options->proxySettingsLabel()->isTextElidingEnabled());
  EXPECT_FALSE(options->accordion()->isChecked());
  EXPECT_FALSE(options->proxySettingsLabel()->isVisible()) << "a new form starts folded";
  EXPECT_EQ(options->layout()->contentsMargins(), QMargins());

  // Clicks the middle of the accordion like a user, while the form test opens the fold with
  // setChecked.
  QTest::mouseClick(options->accordion(), Qt::LeftButton, {}, options->accordion()->rect().center());
  EXPECT_TRUE(options->accordion()->isChecked());
  // Fatal, because the click on the link below means nothing while the label is hidden.
  ASSERT_TRUE(options->proxySettingsLabel()->isVisible());
  writeScreenshot(host.get(), QStringLiteral("advanced-options-open"));

  // One click is followed through two stages: the profile emits the request and the configuration
  // passes it on. Both spies must exist before the click.
  QSignalSpy requested(profile, &Profile::showOptionsWidgetRequested);
  QSignalSpy relayed(config.get(), &ApplicationConfig::showOptionsWidgetRequested);
  MLabel* link = options->proxySettingsLabel();
  QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
  ASSERT_EQ(requested.count(), 1);
  EXPECT_EQ(requested.at(0).at(0).value<Profile*>(), profile);
  // The page is requested by its class name as text, so this string has to match the name the
  // options dialog knows.
  EXPECT_EQ(requested.at(0).at(1).toString(), QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
  EXPECT_EQ(relayed.count(), 1);
  // Following the link must not fold the section again; only a click on the accordion does, as the
  // last step shows.
  EXPECT_TRUE(options->accordion()->isChecked());
  EXPECT_TRUE(link->isVisible());

  QTest::mouseClick(options->accordion(), Qt::LeftButton, {}, options->accordion()->rect().center());
  EXPECT_FALSE(link->isVisible());
}

TEST_F(LoginFieldsTest, TextsFollowTheDisplayLanguage) {
  // Set before the widgets are made: the test covers texts chosen at construction, not a change of
  // language in widgets that already exist.
  Tr::setDisplayLanguage(Tr::German);
  makeHost(false);
  // On the stack although it has a parent. It is destroyed at the end of the test and leaves the
  // host's child list, so the host does not delete it again.
  QueldaUserNameField user(host.get());
  QueldaLoginAdvancedOptionsWidget options(profile, host.get());
  EXPECT_EQ(user.label()->text(), QStringLiteral("Benutzername"));
  EXPECT_EQ(options.proxySettingsLabel()->text(), QStringLiteral("Proxy-Einstellungen"));
  // The language outlives this fixture, so it is put back for tests that do not set it themselves.
  Tr::setDisplayLanguage(Tr::English);
}

// A login form as the dialog lays it out: host, port, user name and the opened fold, with one
// field in error; in the light and the dark scheme.
TEST_F(LoginFieldsTest, PicturesOfAForm) {
  for (const bool dark : {false, true}) {
    QWidget* form = makeHost(dark);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);
    auto* hostField = new QueldaServerHostField(form);
    auto* port = new QueldaServerPortField(form);
    auto* user = new QueldaUserNameField(form);
    auto* options = new QueldaLoginAdvancedOptionsWidget(profile, form);
    layout->addWidget(hostField);
    layout->addWidget(port);
    layout->addWidget(user);
    layout->addWidget(options);
    // Takes up the spare height, so the fields stay together at the top of the form.
    layout->addStretch();
    form->resize(360, 340);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // A widget gets the keyboard focus only in the active window, so this must come before
    // setFocus for the picture to show a focused field.
    QApplication::setActiveWindow(form);
    // The double dot puts this field in error, the port gets a valid value and the user name stays
    // empty, so one picture shows three states.
    hostField->setText(QStringLiteral("chat..example.com"));
    port->setText(QStringLiteral("47000"));
    options->accordion()->setChecked(true);
    hostField->setFocus();
    // Lets pending layout, focus and paint events run, so the checks and the screenshot see the
    // finished form.
    QCoreApplication::processEvents();
    EXPECT_FALSE(hostField->overlay()->supportBar()->isCollapsed());
    EXPECT_TRUE(user->overlay()->isAsteriskDrawn());
    EXPECT_TRUE(options->proxySettingsLabel()->isVisible());
    writeScreenshot(form, dark ? QStringLiteral("login-fields-dark") : QStringLiteral("login-fields-light"));
    // Deletes the form with its fields before the next round, where makeHost replaces the palette
    // they use.
    host.reset();
  }
}

}  // namespace login_fields_test
