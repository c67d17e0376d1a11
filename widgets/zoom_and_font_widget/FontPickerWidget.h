#pragma once
// A framed line that shows the zoom percentage and the font family, drawn in that family at that
// zoom, with a browse button. A click anywhere on it opens the chooser of font families in a tool
// widget over its window.
#include <QString>
#include <QWidget>

class MButton;
class QLabel;

class FontPickerWidget : public QWidget {
  Q_OBJECT

 public:
  explicit FontPickerWidget(QWidget* parent = nullptr);
  ~FontPickerWidget() override;

  const QString& fontFamily() const { return m_fontFamily; }
  void setFontFamily(const QString& family);
  int fontZoomPercent() const { return m_fontZoomPercent; }
  // No signal.
  void setFontZoomPercent(int zoomPercent);
  bool isMonospacedFontsOnly() const { return m_monospacedFontsOnly; }
  // For the next chooser.
  void setMonospacedFontsOnly(bool monospacedOnly);

  QLabel* label() const { return m_label; }
  MButton* browseButton() const { return m_browseButton; }

  void adjustControls();

 signals:
  void fontFamilyChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onClicked();

 private:
  QLabel* m_label;
  MButton* m_browseButton;
  QString m_fontFamily;
  int m_fontZoomPercent = 100;
  bool m_monospacedFontsOnly = false;
};
