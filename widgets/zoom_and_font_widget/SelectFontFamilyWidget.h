#pragma once
// The chooser of font families: every installed family (or every monospaced one) as a picture of
// its name in that font, in up to five columns. The first click on a family reports it and ends
// the chooser.
#include <QString>
#include <QWidget>

class SelectFontFamilyWidget : public QWidget {
  Q_OBJECT

 public:
  SelectFontFamilyWidget(bool monospacedFontsOnly, QWidget* parent = nullptr);
  ~SelectFontFamilyWidget() override;

 signals:
  void done(QString fontFamily);

 private slots:
  void onFontFamilyPreviewWidgetClicked();
};
