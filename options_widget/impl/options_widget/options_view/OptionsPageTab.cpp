/*
 * Shows a page's icon and title on a flat background and turns a left press into a signal that
 * carries the tab itself. The tab does not select itself: the owner answers the signal with
 * setSelected(). Selection, highlight switch and theme decide the colours; adjustColors() pushes
 * the foreground into the icon and label at once, while backgroundColor() is worked out anew at
 * paint time.
 */
#include "options_widget/impl/options_widget/options_view/OptionsPageTab.h"

#include <QHBoxLayout>
#include <QPainter>

#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/Typography.h"
#include "options_widget/OptionsPage.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace options_widget_impl {

namespace {

constexpr int kTabIconSideInDip = 24;
// The last number is the alpha: 0x30 is 48 of 255, about 19 percent white, and 0x10 is 16 of 255,
// about 6 percent black.
const QColor kTabHoverLightenColor(0xFF, 0xFF, 0xFF, 0x30);
const QColor kTabHoverDarkenColor(0x00, 0x00, 0x00, 0x10);

}  // namespace

OptionsPageTab::OptionsPageTab(OptionsPage* page, QWidget* parent)
    : QWidget(parent),
      m_page(page),
      m_iconWidget(new SvgIconWidget(page->icon(), this)),
      m_titleLabel(new MLabel(page->title(), this)) {
  const DpiInfo dpi(this);
  m_iconWidget->setSizeHintInDip(QSize(kTabIconSideInDip, kTabIconSideInDip));
  m_iconWidget->setFixedSize(dpi.dipToLogicalSize(kTabIconSideInDip));
  m_titleLabel->setFont(Typography::global()->bodyFont(this));
  m_titleLabel->setTextElidingEnabled(true);
  adjustColors();

  auto* clickWatcher = new MouseClickWatcher(this);
  clickWatcher->setLeftButtonClickOnPressModeEnabled(true);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, &OptionsPageTab::emitClicked);
  connect(page, &OptionsPage::hasUnsavedChangesToggled, this, &OptionsPageTab::onHasUnsavedChangedToggled);
  connect(MPalette::instance(this), &MPalette::changed, this, &OptionsPageTab::adjustColors);

  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(dpi.dipToLogicalMargins(10, 10, 16, 10));
  box->setSpacing(dpi.dipToLogicalX(12));
  box->addWidget(m_iconWidget, 0, Qt::AlignVCenter);
  box->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
}

OptionsPageTab::~OptionsPageTab() = default;

void OptionsPageTab::setSelected(bool selected) {
  m_isSelected = selected;
  adjustColors();
  update();
}

void OptionsPageTab::setSelectedHighlightEnabled(bool enabled) {
  if (enabled == m_isSelectedHighlightEnabled) return;
  m_isSelectedHighlightEnabled = enabled;
  adjustColors();
  update();
}

void OptionsPageTab::emitClicked() { emit clicked(this); }

// The title is rebuilt from the page, not edited in place, so repeated signals cannot stack up
// asterisks.
void OptionsPageTab::onHasUnsavedChangedToggled() {
  m_titleLabel->setText(m_page->hasUnsavedChanges() ? QStringLiteral("* ") + m_page->title() : m_page->title());
}

void OptionsPageTab::adjustColors() {
  // Stays an invalid colour for a tab that is not highlighted; both children are given it then,
  // replacing the colour set while the tab was highlighted.
  QColor color;
  if (isHighlighted()) {
    const MPalette* palette = MPalette::instance(this);
    color = palette->isDark() ? palette->text(1) : palette->bg(1);
  }
  m_titleLabel->setTextColor(color);
  m_titleLabel->setTextContrastLevel(1);
  m_iconWidget->setColor(color);
  m_iconWidget->setContrastLevel(1);
}

QColor OptionsPageTab::backgroundColor() const {
  const MPalette* palette = MPalette::instance(this);
  const QColor base = isHighlighted() ? palette->accent() : palette->bg(1);
  if (!testAttribute(Qt::WA_UnderMouse)) return base;
  // A highlighted tab is lightened in both themes; a plain one is lightened in a dark theme and
  // darkened in a light one.
  const QColor& overlay = palette->isDark() || isHighlighted() ? kTabHoverLightenColor : kTabHoverDarkenColor;
  return ColorUtil::combineColors(base, overlay);
}

// Qt sets WA_UnderMouse before this event arrives, so a repaint is enough for backgroundColor() to
// see the hover.
void OptionsPageTab::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  update();
}

void OptionsPageTab::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  update();
}

void OptionsPageTab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backgroundColor());
}

}  // namespace options_widget_impl

#include "options_widget/impl/options_widget/options_view/moc_OptionsPageTab.cpp"
