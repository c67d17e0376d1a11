#pragma once
// The "Fonts & UI Scale" page: family and zoom of message text and of code; the interface scale and
// the font engine are kept (loaded and stored) but their groups stay hidden on this platform.
// Every change is stored at once.
#include <QWidget>

#include "options_widget/OptionsPage.h"
#include "view_util/FontEngineType.h"

class MButtonBar;
class MCheckBox;
class MGroupBox;
class ZoomAndFontWidget;

namespace options_dialog_impl {

// A row of buttons choosing the interface scale among the valid percentages.
class UiScaleWidget : public QWidget {
  Q_OBJECT

 public:
  explicit UiScaleWidget(QWidget* parent);
  ~UiScaleWidget() override;

  int uiScalePercent() const { return m_uiScalePercent; }
  // Moved to the nearest valid percentage; announces a change of the current one only.
  void setUiScalePercent(int percent);

  MButtonBar* buttonBar() const { return m_buttonBar; }

 signals:
  void uiScaleInPercentsChanged();

 private slots:
  void onButtonClicked();

 private:
  MButtonBar* m_buttonBar;
  int m_uiScalePercent = 100;
};

// Radio buttons choosing the font engine; the third (CoreText) is never shown here.
class FontEngineTypeWidget : public QWidget {
  Q_OBJECT

 public:
  explicit FontEngineTypeWidget(QWidget* parent);
  ~FontEngineTypeWidget() override;

  FontEngineType fontEngineType() const;
  // Unknown changes nothing.
  void setFontEngineType(const FontEngineType& type);

  MCheckBox* freeTypeRadioButton() const { return m_freeTypeRadioButton; }
  MCheckBox* direct2DRadioButton() const { return m_direct2DRadioButton; }
  MCheckBox* coreTextRadioButton() const { return m_coreTextRadioButton; }

 signals:
  void fontEngineTypeChanged();

 private:
  MCheckBox* m_freeTypeRadioButton;
  MCheckBox* m_direct2DRadioButton;
  MCheckBox* m_coreTextRadioButton;
};

class FontsAndUiScaleOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit FontsAndUiScaleOptionsPage(OptionsWidget* optionsWidget);
  ~FontsAndUiScaleOptionsPage() override;

  void load() override;
  void save() override;

  ZoomAndFontWidget* textMessageFontWidget() const { return m_textMessageFontWidget; }
  ZoomAndFontWidget* monospacedFontWidget() const { return m_monospacedFontWidget; }
  UiScaleWidget* uiScaleWidget() const { return m_uiScaleWidget; }
  FontEngineTypeWidget* fontEngineTypeWidget() const { return m_fontEngineTypeWidget; }
  MGroupBox* uiScaleGroup() const { return m_uiScaleGroup; }
  MGroupBox* fontEngineGroup() const { return m_fontEngineGroup; }

 private:
  void layoutControls();
  void connectControls();

  ZoomAndFontWidget* m_textMessageFontWidget;
  ZoomAndFontWidget* m_monospacedFontWidget;
  UiScaleWidget* m_uiScaleWidget;
  FontEngineTypeWidget* m_fontEngineTypeWidget;
  MGroupBox* m_uiScaleGroup = nullptr;
  MGroupBox* m_fontEngineGroup = nullptr;
};

}  // namespace options_dialog_impl
