#pragma once
// Keeps the application's palette in step with the global MPalette, so that every top-level
// window and dialog without a palette of its own (message boxes, file and colour dialogs) shows
// the client's light or dark colours, also when the mode changes while one is open, and gives
// each window's frame the same variant when it is shown. Palettes stop at window boundaries:
// the main window's own palette never reaches them. The application's palette from before comes
// back when the watcher is destroyed.
#include <QObject>
#include <QPalette>

class MApplicationPaletteWatcher : public QObject {
 public:
  explicit MApplicationPaletteWatcher(QObject* parent = nullptr);
  ~MApplicationPaletteWatcher() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply();

  QPalette m_previousPalette;
};
