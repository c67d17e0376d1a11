#pragma once
// The previews of every screen and every window that may be shared, in rows that wrap; one of
// them at a time is selected.
#include <QList>
#include <QWidget>

#include "core/prime/FlatSet.h"
#include "views/screen_capture/ScreenCaptureTarget.h"

class HorizontalFlowLayout;

namespace screen_capture_impl {

class PreviewWidgetBase;

class PreviewsWidget : public QWidget {
  Q_OBJECT

 public:
  static PreviewsWidget* create(QWidget* parent);
  explicit PreviewsWidget(QWidget* parent);
  ~PreviewsWidget() override;

  // The previews in the layout, in order, including one that failed and awaits deletion.
  QList<PreviewWidgetBase*> previews() const;
  // Native window ids of the application's own top-level windows marked as never to be shared.
  static FlatSet<quint64> ignoredWindows();

 signals:
  void captureTargetSelected(const ScreenCaptureTarget& captureTarget);

 private:
  void onPreviewClicked(PreviewWidgetBase* preview);
  void onPreviewError(PreviewWidgetBase* preview);

  HorizontalFlowLayout* m_layout;
};

}  // namespace screen_capture_impl
