/*
 * Shows the current font choice on a label and lets the user change it through a chooser. Clicks
 * on the line and on the button meet in onClicked(), and the chooser's answer goes through
 * setFontFamily(), the same path a caller uses. Family and zoom are the state; adjustControls()
 * derives the label from them and must run after either changes.
 */
#include "widgets/zoom_and_font_widget/FontPickerWidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>

#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/zoom_and_font_widget/SelectFontFamilyWidget.h"

FontPickerWidget::FontPickerWidget(QWidget* parent)
    : QWidget(parent),
      m_label(new QLabel(this)),
      m_browseButton(new MButton(Glyphs::browseFiles(), this)),
      m_fontFamily(QFontInfo(QApplication::font()).family()) {
  m_browseButton->setStyle(MButtonStyleLight::global());
  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft);
  layout->addWidget(m_label);
  layout->addWidget(m_browseButton);
  auto* watcher = new MouseClickWatcher(this);
  watcher->setAnimationEnabled(true);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &FontPickerWidget::onClicked);
  // The button needs its own connection, since a QAbstractButton accepts mouse presses instead of
  // leaving them to its parent.
  connect(m_browseButton, &QAbstractButton::clicked, this, &FontPickerWidget::onClicked);
  connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
  adjustControls();
}

FontPickerWidget::~FontPickerWidget() = default;

void FontPickerWidget::setFontFamily(const QString& family) {
  // Picking the current family again emits nothing, so listeners hear of real changes.
  if (family == m_fontFamily) return;
  m_fontFamily = family;
  adjustControls();
  emit fontFamilyChanged();
}

void FontPickerWidget::setFontZoomPercent(int zoomPercent) {
  if (zoomPercent == m_fontZoomPercent) return;
  m_fontZoomPercent = zoomPercent;
  adjustControls();
}

void FontPickerWidget::setMonospacedFontsOnly(bool monospacedOnly) { m_monospacedFontsOnly = monospacedOnly; }

void FontPickerWidget::adjustControls() {
  // Starts from a fresh application font each time so that zooms don't build up: 150 % followed by
  // 200 % scales by 2.0, not 3.0.
  QFont font = QApplication::font();
  font.setFamily(m_fontFamily);
  FontUtil::scaleFontSize(m_fontZoomPercent / 100.0, &font);
  m_label->setFont(font);
  m_label->setText(QString::number(m_fontZoomPercent) + QStringLiteral("% ") + m_fontFamily);
}

void FontPickerWidget::onClicked() {
  auto* chooser = new SelectFontFamilyWidget(m_monospacedFontsOnly, this);
  connect(chooser, &SelectFontFamilyWidget::done, this, &FontPickerWidget::setFontFamily);
  ToolWidget::popup(chooser, window(), ToolWidgetKey());
}

void FontPickerWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->frame(), &painter);
}

#include "widgets/zoom_and_font_widget/moc_FontPickerWidget.cpp"
