/*
 * Keeps a window's size, position and lasting state in preferences under a profile name and sub
 * key. An event filter on the window drives everything: the first show loads, while moves,
 * resizes, hiding, closing and state changes save. Saving does nothing until a load has finished,
 * so the geometry a window has before its first show can't overwrite the stored one. Both
 * directions end in a signal that lets listeners read or write their own values in the same
 * preferences.
 */
#include "widgets/ui_prefs/WidgetUiPrefsKeeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "look/DpiInfo.h"
#include "widgets/ui_prefs/UiPrefs.h"

namespace {

// Only these bits are a window's lasting state; the active flag belongs to the running session.
constexpr int kLastingWindowStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

const QString WidgetUiPrefsKeeper::WindowStateKey = QStringLiteral("windowState");

WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey,
                                         const QSize& defaultSizeInDip, const QSize& minimumSizeInDip,
                                         QWidget* window)
    : QObject(window),
      m_profileName(profileName),
      m_subKey(subKey),
      m_defaultSizeInDip(defaultSizeInDip),
      m_minimumSizeInDip(minimumSizeInDip),
      m_window(window),
      m_saveTimer(new QTimer(this)) {
  // Single shot and restarted by each move or resize, so a drag that sends hundreds of events
  // leads to one save, 500 ms after the last of them.
  m_saveTimer->setSingleShot(true);
  m_saveTimer->setInterval(500);
  connect(m_saveTimer, &QTimer::timeout, this, &WidgetUiPrefsKeeper::saveStateAndGeometry);
  if (m_window) m_window->installEventFilter(this);
}

// A negative width or height means "not set"; loading then asks the window for its size hints
// instead.
WidgetUiPrefsKeeper::WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey, QWidget* window)
    : WidgetUiPrefsKeeper(profileName, subKey, QSize(-1, -1), QSize(-1, -1), window) {}

WidgetUiPrefsKeeper::~WidgetUiPrefsKeeper() = default;

void WidgetUiPrefsKeeper::setDefaultSizeInDip(const QSize& size) { m_defaultSizeInDip = size; }

void WidgetUiPrefsKeeper::setMinimumSizeInDip(const QSize& size) { m_minimumSizeInDip = size; }

void WidgetUiPrefsKeeper::setSubKey(const QString& subKey) {
  if (subKey == m_subKey) return;
  // The order matters: the current state goes to the old key before the key changes, and the
  // window then takes on what the new key holds.
  saveStateAndGeometry();
  m_subKey = subKey;
  loadStateAndGeometry();
}

// Clamps width and height separately, so an invalid hint of -1 x -1 becomes the lower bound. With
// one logical pixel per dip, 5000 x 100 becomes 3200 x 160.
QSize WidgetUiPrefsKeeper::ensureWindowSizeIsCorrect(const QSize& size) const {
  const DpiInfo dpiInfo = m_window ? DpiInfo(m_window) : DpiInfo();
  const QSize lower = dpiInfo.dipToLogicalSize(160, 160);
  const QSize upper = dpiInfo.dipToLogicalSize(3200, 2000);
  return QSize(qBound(lower.width(), size.width(), upper.width()),
               qBound(lower.height(), size.height(), upper.height()));
}

void WidgetUiPrefsKeeper::loadStateAndGeometry() {
  if (!m_window) return;
  const DpiInfo dpiInfo(m_window);
  const bool hasDefault = m_defaultSizeInDip.width() >= 0 && m_defaultSizeInDip.height() >= 0;
  const bool hasMinimum = m_minimumSizeInDip.width() >= 0 && m_minimumSizeInDip.height() >= 0;
  const QSize defaultSize =
      ensureWindowSizeIsCorrect(hasDefault ? dpiInfo.dipToLogical(m_defaultSizeInDip) : m_window->sizeHint());
  const QSize minimumSize = ensureWindowSizeIsCorrect(hasMinimum ? dpiInfo.dipToLogical(m_minimumSizeInDip)
                                                                 : m_window->minimumSizeHint());
  UiPrefs prefs(m_profileName, m_subKey);
  prefs.loadWindowGeometry(defaultSize, minimumSize, m_window);
  const int state = prefs.getInt32(WindowStateKey, 0) & kLastingWindowStates;
  m_window->setWindowState(Qt::WindowStates(state));
  // The event points to a local object, so receivers must use it during the emit and not keep it.
  emit uiPrefsEvent(UiPrefsEvent(UiPrefsEvent::Loaded, &prefs));
  // Set last, so that state changes caused by the first load itself are not saved halfway through.
  m_loaded = true;
}

void WidgetUiPrefsKeeper::saveStateAndGeometry() {
  if (!m_loaded || !m_window) return;
  UiPrefs prefs(m_profileName, m_subKey);
  // A maximised active window reports 2 | 8 = 10; masking with 7 leaves 2, the maximised bit.
  const int state = int(m_window->windowState()) & kLastingWindowStates;
  prefs.setInt32(WindowStateKey, state);
  // A maximised window keeps the normal place it had before.
  if (state == 0) prefs.saveWindowGeometry(m_window);
  emit uiPrefsEvent(UiPrefsEvent(UiPrefsEvent::Saved, &prefs));
}

bool WidgetUiPrefsKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        m_saveTimer->start();
        break;
      case QEvent::Show:
        if (!m_shownOnce) {
          m_shownOnce = true;
          loadStateAndGeometry();
        }
        break;
      case QEvent::Hide:
      case QEvent::Close:
      case QEvent::WindowStateChange:
        saveStateAndGeometry();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

#include "widgets/ui_prefs/moc_WidgetUiPrefsKeeper.cpp"
