#pragma once
// Keeps a widget's QPalette, the dark or light look of its native window frame, and the painting
// of all its descendants in step with an MPalette, which it attaches to the widget's tree. A
// child of the watched widget.
#include <QObject>

class MPalette;
class QWidget;

class MPaletteWatcher : public QObject {
 public:
  MPaletteWatcher(MPalette* palette, QWidget* widget);
  // The palette already in effect for the widget.
  explicit MPaletteWatcher(QWidget* widget);

  void updateWindowFrameDarkMode();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply();

  QWidget* m_widget;
};
