#include "app/main_widget/impl/DataBaseDirDeleter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "core/time/GreenTimer.h"

namespace main_widget_impl {

DataBaseDirDeleter::DataBaseDirDeleter(const QString& folderPath) : QObject(nullptr), m_folderPath(folderPath) {}

void DataBaseDirDeleter::start() {
  if (m_timer) return;
  m_timer = new GreenTimer(this);
  connect(m_timer, &GreenTimer::timeout, this, &DataBaseDirDeleter::run);
  m_timer->setInterval(kRetryIntervalMillis);
  m_timer->start();
  run();
}

void DataBaseDirDeleter::run() {
  const int earlierRuns = m_runCount++;
  if (earlierRuns >= kRunsBeforeGivingUp) {
    qCritical().noquote() << "Cannot remove directory:" << ('"' + m_folderPath + '"');
    m_timer->stop();
    deleteLater();
  }
  if (QFileInfo(m_folderPath).isDir()) {
    QDir(m_folderPath).removeRecursively();
  } else {
    m_timer->stop();
    deleteLater();
  }
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_DataBaseDirDeleter.cpp"
