#pragma once
// Remembers where a top-level window was and in what state, across runs. Attached to a window
// (as its child), it restores geometry and state from the UI preferences the first time the
// window is shown, and writes them back 500 ms after the last move or resize and at once when the
// window is hidden, closed or changes state. Nothing is written before the first restore.
#include <QObject>
#include <QSize>
#include <QString>

class QTimer;
class QWidget;
class UiPrefsEvent;

class WidgetUiPrefsKeeper : public QObject {
  Q_OBJECT

 public:
  static const QString WindowStateKey;

  // A size with a negative component means the window's own size hint (or minimum size hint).
  WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey, const QSize& defaultSizeInDip,
                      const QSize& minimumSizeInDip, QWidget* window);
  WidgetUiPrefsKeeper(const QString& profileName, const QString& subKey, QWidget* window);
  ~WidgetUiPrefsKeeper() override;

  const QString& profileName() const { return m_profileName; }
  const QString& subKey() const { return m_subKey; }
  const QSize& defaultSizeInDip() const { return m_defaultSizeInDip; }
  const QSize& minimumSizeInDip() const { return m_minimumSizeInDip; }
  QWidget* window() const { return m_window; }
  bool isLoaded() const { return m_loaded; }

  // Used at the next load.
  void setDefaultSizeInDip(const QSize& size);
  void setMinimumSizeInDip(const QSize& size);
  // Saves under the old key, then loads from the new one, so switching never loses the place.
  void setSubKey(const QString& subKey);

  // Clamped to 160..3200 dip wide and 160..2000 dip high.
  QSize ensureWindowSizeIsCorrect(const QSize& size) const;

  // Runs 500 ms after the last move or resize.
  QTimer* saveTimer() const { return m_saveTimer; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  void saveStateAndGeometry();
  void loadStateAndGeometry();

 signals:
  void uiPrefsEvent(const UiPrefsEvent& event);

 private:
  QString m_profileName;
  QString m_subKey;
  QSize m_defaultSizeInDip;
  QSize m_minimumSizeInDip;
  QWidget* m_window;
  QTimer* m_saveTimer;
  bool m_loaded = false;
  bool m_shownOnce = false;
};
