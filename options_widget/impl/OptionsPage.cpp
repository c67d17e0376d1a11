/*
 * Tracks whether the controls of one page were edited since the last load or save, and places an
 * optional reset link above the page's content. An edit reaches onOptionChanged() through the
 * change watcher and raises the unsaved mark, whose signal lets the window save at once or wait
 * for Apply. The window calls onBeforeLoad(), load() and onAfterLoad() in that order, and
 * onAfterSave() after save(); the mark is only right if it does.
 */
#include "options_widget/OptionsPage.h"

#include <QResizeEvent>

#include "look/DpiInfo.h"
#include "options_widget/OptionsWidget.h"
#include "options_widget/impl/Msg.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/ui_control_change_watcher/UiControlChangeWatcher.h"

namespace {

constexpr int kPageMarginLeftInDip = 10;
constexpr int kPageMarginInDip = 6;
constexpr int kResetLinkInsetInDip = 4;

}  // namespace

OptionsPage::OptionsPage(OptionsWidget* optionsWidget, QWidget* parent)
    : QWidget(parent), m_changeWatcher(new UiControlChangeWatcher(this)), m_optionsWidget(optionsWidget) {
  connect(m_changeWatcher, &UiControlChangeWatcher::changed, this, &OptionsPage::onOptionChanged);
  updateContentsMargins();
}

OptionsPage::~OptionsPage() = default;

void OptionsPage::adjustControls() {}

void OptionsPage::load() {}

void OptionsPage::save() {}

void OptionsPage::reset() {}

OptionsWidget* OptionsPage::optionsWidget() const { return m_optionsWidget; }

// Null without a window, and also once the window's own profile is gone, so callers have to test
// the result.
Profile* OptionsPage::profile() const { return m_optionsWidget ? m_optionsWidget->profile() : nullptr; }

void OptionsPage::watchForChange(QWidget* control) { watchForChange(QList<QWidget*>{control}); }

void OptionsPage::watchForChange(const QList<QWidget*>& controls) { m_changeWatcher->watch(controls); }

void OptionsPage::setAutoSavePolicy(AutoSavePolicy policy) { m_autoSavePolicy = policy; }

void OptionsPage::setHasUnsavedChanges(bool hasUnsavedChanges) {
  if (m_hasUnsavedChanges == hasUnsavedChanges) return;
  // The mark changes before the signal goes out, because the window may save the page from inside
  // the signal and call back here with false. A second edit on a marked page emits nothing.
  m_hasUnsavedChanges = hasUnsavedChanges;
  emit hasUnsavedChangesToggled();
}

void OptionsPage::onBeforeLoad() { m_isLoadingInProgress = true; }

void OptionsPage::onAfterLoad() {
  m_isLoadingInProgress = false;
  setHasUnsavedChanges(false);
}

void OptionsPage::onAfterSave() { setHasUnsavedChanges(false); }

void OptionsPage::setIcon(const SvgIcon& icon) { m_icon = icon; }

void OptionsPage::setTitle(const QString& title) { m_title = title; }

// An unnamed page takes its class name, with any namespace, and keeps it. Two unnamed pages of one
// class therefore share a name, which OptionsPageStackedWidget::addOptionsPage() rejects.
const QString& OptionsPage::name() const {
  if (m_name.isEmpty()) m_name = QString::fromLatin1(metaObject()->className());
  return m_name;
}

void OptionsPage::onOptionChanged() {
  // load() fills the same controls that are being watched; without this test each load would mark
  // the page as edited.
  if (m_isLoadingInProgress) return;
  adjustControls();
  setHasUnsavedChanges(true);
}

void OptionsPage::setResetEnabled(bool enabled) {
  if (enabled && !m_resetLink) {
    m_resetLink = new MLabel(options_widget_impl::Msg::resetToDefault(), this);
    m_resetLink->setClickable(true);
    connect(m_resetLink, &MLabel::clicked, this, [this] { reset(); });
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_resetLink->show();
  } else if (!enabled && m_resetLink) {
    delete m_resetLink.data();
  }
  // The top margin depends on whether the link exists, so both steps run after it was created or
  // deleted.
  updateContentsMargins();
  placeResetLink();
}

MLabel* OptionsPage::resetLink() const { return m_resetLink; }

void OptionsPage::updateContentsMargins() {
  const DpiInfo dpi(this);
  QMargins margins = dpi.dipToLogicalMargins(kPageMarginLeftInDip, kPageMarginInDip, kPageMarginInDip, kPageMarginInDip);
  if (m_resetLink) margins.setTop(margins.top() + m_resetLink->minimumSizeHint().height());
  setContentsMargins(margins);
}

void OptionsPage::placeResetLink() {
  if (!m_resetLink) return;
  const DpiInfo dpi(this);
  const QSize size = m_resetLink->minimumSizeHint();
  // Right-aligned: at a scale of one, with a page 400 wide, a right margin of 6, the inset of 4
  // and a link 50 wide, x is 340. It depends on the width, so each resize places the link again.
  const int x = width() - contentsMargins().right() - dpi.dipToLogicalX(kResetLinkInsetInDip) - size.width();
  m_resetLink->setGeometry(QRect(QPoint(x, dpi.dipToLogicalY(kResetLinkInsetInDip)), size));
}

void OptionsPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeResetLink();
}

#include "options_widget/moc_OptionsPage.cpp"
