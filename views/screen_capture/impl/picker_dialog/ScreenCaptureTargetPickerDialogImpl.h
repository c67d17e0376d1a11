#pragma once
#include <QPointer>

#include "views/screen_capture/ScreenCaptureTargetPickerDialog.h"

class DpiInfo;
class MButton;
class MScrollArea;

namespace screen_capture_impl {

class PreviewsWidget;

class ScreenCaptureTargetPickerDialogImpl : public ScreenCaptureTargetPickerDialog {
  Q_OBJECT

 public:
  explicit ScreenCaptureTargetPickerDialogImpl(QWidget* widget);
  ~ScreenCaptureTargetPickerDialogImpl() override;

  void popup() override;

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return false; }

  const ScreenCaptureTarget& selectedTarget() const { return m_selectedTarget; }
  MButton* okButton() const { return m_okButton; }
  MButton* cancelButton() const { return m_cancelButton; }
  MScrollArea* scrollArea() const { return m_scrollArea; }
  // Null until popup().
  PreviewsWidget* previewsWidget() const;

  // Moves and cuts the rectangle, separately in each direction, so that it lies inside the room
  // when it can: a side longer than the room is cut to it, then the rectangle is moved back
  // across whichever edge it overhangs.
  static QRect fittedIntoRoom(const QRect& rect, const QRect& room);

 private:
  DpiInfo dpiInfo() const;
  QRect placedGeometry() const;
  void onCaptureTargetSelected(const ScreenCaptureTarget& target);
  void onOkBtnClicked();
  void onCancelBtnClicked();

  QPointer<QWidget> m_widget;
  MScrollArea* m_scrollArea = nullptr;
  MButton* m_okButton = nullptr;
  MButton* m_cancelButton = nullptr;
  ScreenCaptureTarget m_selectedTarget;
};

}  // namespace screen_capture_impl
