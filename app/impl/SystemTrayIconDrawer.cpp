/*
 * Paints the tray icon from the application image, the network state and the unread count, and
 * keeps it current. Summary updates, changed general settings and the ticks of a half-second timer
 * take the same path: decide whether the timer has to run, then ask for a refresh, which draws on
 * a later turn of the event loop and emits iconUpdated. The parity of m_tickCount is the blink
 * phase the drawing reads: even allows the unread number, odd the talk-to-room tint.
 */
#include "app/SystemTrayIconDrawer.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include "app/ClientApplicationResources.h"
#include "app/MainWidgetsSummaryInfo.h"
#include "app/MainWindow.h"
#include "config/ApplicationConfig.h"
#include "config/ConfigSections.h"
#include "config/ConfigUpdatedEvent.h"
#include "core/time/GreenTimer.h"
#include "look/HslFilter.h"
#include "look/TagDrawer.h"
#include "view_util/GeneralConfig.h"

SystemTrayIconDrawer::SystemTrayIconDrawer(MainWindow* mainWindow, QObject* parent)
    : SystemTrayIconDrawer(mainWindow->summaryInfo(), parent) {}

SystemTrayIconDrawer::SystemTrayIconDrawer(MainWidgetsSummaryInfo* summaryInfo, QObject* parent)
    : QObject(parent), m_summaryInfo(summaryInfo), m_animationTimer(new GreenTimer(this)) {
  m_icon = drawIcon();
  m_animationTimer->setInterval(500);
  connect(m_animationTimer, &GreenTimer::timeout, this, &SystemTrayIconDrawer::onAnimatorTimerTick);
  startOrStopAnimationTimer();
  connect(m_summaryInfo, &MainWidgetsSummaryInfo::updated, this, &SystemTrayIconDrawer::onMainWidgetsSummaryInfoUpdated);
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this, &SystemTrayIconDrawer::onConfigUpdated);
}

bool SystemTrayIconDrawer::isAnimationRunning() const { return m_animationTimer->isActive(); }

// Either reason is enough, and the second ignores the blink setting: with 3 unread messages,
// blinking off and talk to a room enabled, the timer runs and the number, if shown at all,
// alternates with the tint.
bool SystemTrayIconDrawer::isAnimationRequired() const {
  const GeneralConfig& general = GeneralConfig::getFrom(ApplicationConfig::global());
  return (m_summaryInfo->unreadTextMessagesCount() > 0 && general.isBlinkNumberOfUnreadMessagesOnSystemTrayIcon()) ||
         m_summaryInfo->isTalkToAnyRoomEnabled();
}

void SystemTrayIconDrawer::startOrStopAnimationTimer() {
  if (isAnimationRequired()) {
    // A running timer is left alone: restarting it on each summary update would reset the phase,
    // and frequent updates could hold the blinking on one picture.
    if (m_animationTimer->isActive()) return;
    m_tickCount = 0;
    m_animationTimer->start();
  } else {
    m_tickCount = 0;
    m_animationTimer->stop();
  }
}

void SystemTrayIconDrawer::onAnimatorTimerTick() {
  ++m_tickCount;
  // Runs between counting and drawing, so that a tick which finds no reason left ends on the even
  // phase: 4 becomes 5, is reset to 0, and the resting icon has no tint.
  startOrStopAnimationTimer();
  refreshIcon();
}

void SystemTrayIconDrawer::onMainWidgetsSummaryInfoUpdated() {
  startOrStopAnimationTimer();
  refreshIcon();
}

void SystemTrayIconDrawer::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (!event.newConfigSections().findConfigSectionByClassName(GeneralConfig::ClassName)) return;
  startOrStopAnimationTimer();
  refreshIcon();
}

void SystemTrayIconDrawer::refreshIcon() {
  // Requests made before the queued drawing runs collapse into it, and it reads the state of that
  // later moment. The flag is cleared before iconUpdated goes out, so a request made by a receiver
  // is queued again, not lost.
  if (m_isRefreshPending) return;
  m_isRefreshPending = true;
  QTimer::singleShot(0, this, [this] {
    m_isRefreshPending = false;
    m_icon = drawIcon();
    emit iconUpdated();
  });
}

QIcon SystemTrayIconDrawer::drawIcon() const {
  const QImage base = ClientApplicationResources::global().applicationImage().copy();
  const QImage image = drawExtras(base).convertToFormat(QImage::Format_ARGB32);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
  return icon;
}

QImage SystemTrayIconDrawer::drawExtras(const QImage& source) const {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  if (!m_summaryInfo->isOneOrMoreNetworksOnline()) {
    image = HslFilter(0, -100, 0, QColor()).apply(image);
  } else if (!m_summaryInfo->isAllNetworksOnline()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::gray);
    // A QRect made from two points includes both, so the dot is 10 by 10, not 9 by 9.
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(9, 9)));
  }
  if (m_tickCount % 2 != 0) drawTalkToRoomIcon(&image);
  const int count = m_summaryInfo->unreadTextMessagesCount();
  if (GeneralConfig::getFrom(ApplicationConfig::global()).isShowNumberOfUnreadMessagesOnSystemTrayIcon() &&
      count > 0 && m_tickCount % 2 == 0) {
    drawUnreadTextMessageCount(count, &image);
  }
  return image;
}

void SystemTrayIconDrawer::drawTalkToRoomIcon(QImage* image) const {
  if (!m_summaryInfo->isTalkToAnyRoomEnabled()) return;
  QPainter painter(image);
  // SourceAtop keeps the alpha of the icon: the half-transparent red colours its painted pixels
  // and leaves the transparent surround clear.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(QRect(QPoint(0, 0), QPoint(image->width() - 1, image->height() - 1)), QColor(255, 128, 128, 128));
}

void SystemTrayIconDrawer::drawUnreadTextMessageCount(int count, QImage* image) const {
  if (count <= 0) return;
  QFont font = QApplication::font();
  // Sizes follow the image: at a height of 32 the font gets 24 pixels and the margin below
  // lround(1.6) = 2.
  font.setPixelSize(int(std::lround(image->height() * 0.75)));
  font.setWeight(QFont::Bold);
  TagDrawer tag;
  tag.setMaxWidth(image->width());
  tag.setHeight(image->height());
  tag.setFont(font);
  tag.setMarginSize(int(std::lround(image->height() * 0.05)));
  tag.setShadowSize(0);
  tag.setStrokeSize(1);
  tag.strokeColor = QColor(0, 0, 0, 32);
  tag.setTextColor(QColor(255, 255, 255));
  tag.bgColor = QColor(235, 109, 0);
  tag.setText(QString::number(count));
  QImage tagImage = tag.toImage();
  tagImage.setDevicePixelRatio(image->devicePixelRatio());
  QPainter painter(image);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.drawImage(0, 0, tagImage);
}

#include "app/moc_SystemTrayIconDrawer.cpp"
