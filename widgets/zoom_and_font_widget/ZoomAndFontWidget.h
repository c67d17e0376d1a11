#pragma once
// Choice of a font family and a zoom percentage for it: zoom out and in through the typical
// values (75 % to 300 %), back to 100 %, a picker line that shows the zoom and the family in that
// font and opens a chooser of all families, and a button that restores the default family.
#include <QList>
#include <QString>
#include <QWidget>

class FontPickerWidget;
class MButton;

class ZoomAndFontWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ZoomAndFontWidget(QWidget* parent = nullptr);
  ~ZoomAndFontWidget() override;

  // 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300.
  static const QList<int>& typicalZoomValuesInPercent();
  // "Default font" in the display language.
  static const QString& msgDefaultFont();

  int zoomPercent() const { return m_zoomPercent; }
  // Clamped to 75..300.
  void setZoomPercent(int zoomPercent);
  const QString& defaultFontFamily() const { return m_defaultFontFamily; }
  // No signal.
  void setDefaultFontFamily(const QString& family);
  QString fontFamily() const;
  void setFontFamily(const QString& family);
  void setMonospacedFontsOnly(bool monospacedOnly);

  FontPickerWidget* fontPicker() const { return m_fontPicker; }

 signals:
  // The zoom or the family changed.
  void changed();

 private slots:
  void onZoomOutButtonClicked();
  void onZoomInButtonClicked();
  void onResetButtonClicked();
  void onFontComboBoxCurrentFontChanged();
  void onDefaultFontButtonClicked();

 private:
  void adjustControls();
  void changeZoomPercent(int zoomPercent);

  QString m_defaultFontFamily;
  int m_zoomPercent = 100;
  MButton* m_zoomOutButton;
  MButton* m_zoomInButton;
  MButton* m_resetButton;
  MButton* m_defaultFontButton;
  FontPickerWidget* m_fontPicker;
};
