/*
 * Implements the settings sections, pages and fixture that the options tests share. A section
 * turns its fields into options and back, a page copies a section into its controls on load and
 * back on save, and the counting base class records each such call. The fixture builds the
 * configuration first, then the window on top of it, and takes them down in the opposite order.
 * The window defers part of its work to the event loop, so the flush helpers deliver posted
 * events, deferred deletions and slide frames on demand, and the tests need no waiting.
 */
#include "OptionsTestSupport.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "look/Glyphs.h"
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"
#include "options_widget/impl/options_widget/UnsavedChangesBox.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/carousel_widget/impl/CarouselWidgetTransitionAnimator.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace options_test {

const QString GeneralTestConfig::ClassName = QStringLiteral("options_test::GeneralTestConfig");
const QString FontsTestConfig::ClassName = QStringLiteral("options_test::FontsTestConfig");
const QString LoginTestConfig::ClassName = QStringLiteral("options_test::LoginTestConfig");

Opts GeneralTestConfig::toOpts() const {
  Opts opts;
  opts.putBool(QStringLiteral("m_playSounds"), m_playSounds);
  opts.putString(QStringLiteral("m_nickname"), m_nickname);
  return opts;
}

// The second argument is used when the key is absent. The constructor runs this on empty options,
// so these values, rather than the member initialisers, decide what a new section holds. The keys
// must match those in toOpts().
void GeneralTestConfig::fromOpts(const Opts& opts) {
  m_playSounds = opts.getBool(QStringLiteral("m_playSounds"), true);
  m_nickname = opts.getString(QStringLiteral("m_nickname"), QString());
}

Opts FontsTestConfig::toOpts() const {
  Opts opts;
  opts.putInt32(QStringLiteral("m_fontSize"), m_fontSize);
  return opts;
}

void FontsTestConfig::fromOpts(const Opts& opts) { m_fontSize = opts.getInt32(QStringLiteral("m_fontSize"), 12); }

Opts LoginTestConfig::toOpts() const {
  Opts opts;
  opts.putString(QStringLiteral("m_host"), m_host);
  opts.putInt32(QStringLiteral("m_port"), m_port);
  return opts;
}

// Empty options give an empty host and port 443, which is what a reset of the login page shows.
void LoginTestConfig::fromOpts(const Opts& opts) {
  m_host = opts.getString(QStringLiteral("m_host"), QString());
  m_port = opts.getInt32(QStringLiteral("m_port"), 443);
}

// One list for all pages, so it shows the order of calls between pages, which the counters of a
// single page cannot.
QStringList CountingPage::journal;

CountingPage::CountingPage(OptionsWidget* optionsWidget, const QString& title, AutoSavePolicy policy)
    : OptionsPage(optionsWidget, nullptr) {
  // The title must not be empty: the page view ends the process on such a page, and note() puts
  // the title before each entry.
  setTitle(title);
  setAutoSavePolicy(policy);
  setIcon(Glyphs::settings());
}

// A load of the page titled General is recorded as "General:load".
void CountingPage::note(const char* call) { journal.append(title() + QLatin1Char(':') + QLatin1String(call)); }

void CountingPage::adjustControls() {
  ++adjusts;
  note("adjust");
}

void CountingPage::load() {
  ++loads;
  note("load");
}

void CountingPage::save() {
  ++saves;
  note("save");
}

void CountingPage::reset() {
  ++resets;
  note("reset");
}

GeneralTestPage::GeneralTestPage(OptionsWidget* optionsWidget)
    : CountingPage(optionsWidget, QStringLiteral("General"), DefaultPolicy),
      sounds(new MCheckBox(QStringLiteral("Play sounds"), this)),
      nickname(new QLineEdit(this)) {
  setIcon(Glyphs::settings());
  nickname->setObjectName(QStringLiteral("nickname"));
  auto* box = new QVBoxLayout(this);
  box->addWidget(sounds);
  box->addWidget(nickname);
  box->addStretch(1);
  setResetEnabled(true);
  // Registers both controls, so that an edit of either counts as a change of the page.
  watchForChange({sounds, nickname});
}

void GeneralTestPage::fill(const GeneralTestConfig& config) {
  sounds->setChecked(config.m_playSounds);
  nickname->setText(config.m_nickname);
}

void GeneralTestPage::load() {
  CountingPage::load();
  fill(GeneralTestConfig::getFrom(ApplicationConfig::global()));
}

void GeneralTestPage::save() {
  CountingPage::save();
  // Starts from the stored section and overwrites the fields that have controls, so a field added
  // without a control would keep its stored value.
  GeneralTestConfig config = GeneralTestConfig::getFrom(ApplicationConfig::global());
  config.m_playSounds = sounds->isChecked();
  config.m_nickname = nickname->text();
  config.saveTo(ApplicationConfig::global());
}

void GeneralTestPage::reset() {
  CountingPage::reset();
  // A new section carries the defaults, here sounds on and an empty nickname. This only fills the
  // controls; storing is left to the page's save policy.
  fill(GeneralTestConfig());
}

LoginTestPage::LoginTestPage(OptionsWidget* optionsWidget)
    : CountingPage(optionsWidget, QStringLiteral("Login"), SaveOnApply),
      host(new QLineEdit(this)),
      port(new MSpinBox(this)) {
  setIcon(Glyphs::login());
  host->setObjectName(QStringLiteral("host"));
  // The range has to include the default port 443, which a reset puts into the control.
  port->setRange(1, 65535);
  auto* box = new QVBoxLayout(this);
  box->addWidget(host);
  box->addWidget(port);
  box->addStretch(1);
  setResetEnabled(true);
  watchForChange({host, port});
}

void LoginTestPage::fill(const LoginTestConfig& config) {
  host->setText(config.m_host);
  port->setValue(config.m_port);
}

void LoginTestPage::load() {
  CountingPage::load();
  fill(LoginTestConfig::getFrom(profile()));
}

void LoginTestPage::save() {
  CountingPage::save();
  // Without a profile there is nowhere to store the values. The call has already been counted and
  // recorded by then.
  if (!profile()) return;
  LoginTestConfig config = LoginTestConfig::getFrom(profile());
  config.m_host = host->text();
  config.m_port = port->value();
  config.saveTo(profile());
}

void LoginTestPage::reset() {
  CountingPage::reset();
  fill(LoginTestConfig());
}

// Has no reset() of its own and does not enable resetting, so a reset call would only be counted.
FontsTestPage::FontsTestPage(OptionsWidget* optionsWidget)
    : CountingPage(optionsWidget, QStringLiteral("Fonts"), AutoSave), fontSize(new MSpinBox(this)) {
  setIcon(Glyphs::textEdit());
  fontSize->setRange(6, 40);
  auto* box = new QVBoxLayout(this);
  box->addWidget(fontSize);
  box->addStretch(1);
  watchForChange(fontSize);
}

void FontsTestPage::load() {
  CountingPage::load();
  fontSize->setValue(FontsTestConfig::getFrom(ApplicationConfig::global()).m_fontSize);
}

void FontsTestPage::save() {
  CountingPage::save();
  FontsTestConfig config = FontsTestConfig::getFrom(ApplicationConfig::global());
  config.m_fontSize = fontSize->value();
  config.saveTo(ApplicationConfig::global());
}

std::unique_ptr<MPalette> makePalette(bool dark) {
  auto palette = std::make_unique<MPalette>();
  if (dark) palette->setDarkColors(QColor(0x808080));
  return palette;
}

void flushPosted() {
  // Handling one event may post another, so a single pass is not enough; the fixed number of
  // rounds keeps the helper from running forever.
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void finishSlides(QWidget* widget) {
  // The animator has no meta-object of its own: qobject_cast would take any widget for one.
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    auto* animator = dynamic_cast<carousel_widget_impl::CarouselWidgetTransitionAnimator*>(child);
    if (!animator) continue;
    // The timer is fetched anew on each turn because a tick may end the slide and take the timer
    // away.
    while (animator->tickTimer() && animator->tickTimer()->isActive()) {
      // Emits the timer's signal directly, so a slide runs frame by frame without real time
      // passing.
      QMetaObject::invokeMethod(animator->tickTimer(), "timeout");
    }
  }
  flushDeletes();
}

void flushDeletes() {
  // Naming the event type delivers deletions even when no event loop is running, where a plain
  // round can leave them waiting.
  for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

options_widget_impl::UnsavedChangesBox* openBox(QWidget* window) {
  for (auto* box : window->findChildren<options_widget_impl::UnsavedChangesBox*>()) {
    // A closed box may still be a child until its deferred deletion runs, so hidden ones are
    // passed over.
    if (box->isVisible()) return box;
  }
  return nullptr;
}

void clickBoxAction(options_widget_impl::UnsavedChangesBox* box, QAction* action) {
  for (ActionWidget* cell : box->findChildren<ActionWidget*>()) {
    // Compared by identity, so the text of the action does not matter.
    if (cell->action() == action) {
      QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
      return;
    }
  }
  // Records a failure without ending the test, so the caller carries on with the box unanswered.
  ADD_FAILURE() << "No cell for the action " << action->text().toStdString();
}

void HostWindow::keyPressEvent(QKeyEvent* event) { pressedKeys.append(event->key()); }

void OptionsFixture::SetUp() {
  // The store is emptied before the configuration is created, so nothing left by an earlier test
  // can be read into it.
  QSettings().clear();
  CountingPage::journal.clear();
  m_config = std::make_unique<ApplicationConfig>();
  m_config->registerCommonConfigSection(GeneralTestConfig());
  m_config->registerCommonConfigSection(FontsTestConfig());
  m_config->registerProfileConfigSection(LoginTestConfig());
  m_profile = m_config->getOrCreateProfile(QStringLiteral("alice"));
}

void OptionsFixture::TearDown() {
  // The window uses the profile, which belongs to the configuration, so window and host go before
  // m_config. m_widget is a QPointer: if the window is already gone this deletes null, which does
  // nothing.
  delete m_widget.data();
  m_host.reset();
  flushDeletes();
  flushPosted();
  m_config.reset();
  flushDeletes();
  // Cleared last, because a window that goes away stores the name of its current page.
  QSettings().clear();
}

OptionsWidget* OptionsFixture::makeWindow(bool dark, int width) {
  m_palette = makePalette(dark);
  m_host = std::make_unique<HostWindow>();
  // Set before the options widget is created.
  m_palette->setInstanceOn(m_host.get());
  auto* widget = new OptionsWidget(m_profile, m_host.get());
  auto* hostBox = new QVBoxLayout(m_host.get());
  hostBox->setContentsMargins(0, 0, 0, 0);
  hostBox->addWidget(widget);
  widget->addTitleText(QStringLiteral("Application"));
  m_general = new GeneralTestPage(widget);
  widget->addOptionsPage(m_general);
  m_fonts = new FontsTestPage(widget);
  widget->addOptionsPage(m_fonts);
  widget->addTitleText(QStringLiteral("Profile"));
  m_login = new LoginTestPage(widget);
  widget->addOptionsPage(m_login);
  // The width decides the layout: the default 640 shows list and page side by side, while a narrow
  // host such as 300 gets the carousel.
  m_host->resize(width, 420);
  m_host->show();
  QApplication::setActiveWindow(m_host.get());
  // Pages load on the first turn of the event loop, so the window is returned with its values in
  // place.
  flushPosted();
  m_widget = widget;
  return widget;
}

options_widget_impl::OptionsWidgetImpl* OptionsFixture::implOf(OptionsWidget* widget) const {
  return widget->impl();
}

}  // namespace options_test

#include "tests/options_widget/moc_OptionsTestSupport.cpp"
