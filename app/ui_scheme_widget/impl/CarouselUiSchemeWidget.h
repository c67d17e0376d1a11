#pragma once
// Pages that slide, for a narrow window: the room list first, then the room opened from it.
#include "app/ui_scheme_widget/impl/UiSchemeWidgetImpl.h"

class CarouselWidget;
class ProfileUpdatedEvent;
class ShowRoomWidgetSpec;

namespace ui_scheme_widget_impl {

class CarouselUiSchemeWidget : public UiSchemeWidgetImpl {
  Q_OBJECT

 public:
  CarouselUiSchemeWidget(ViewContext* viewContext, QWidget* parent);
  ~CarouselUiSchemeWidget() override;

  UiSchemeType uiSchemeType() const override { return UiSchemeType::Carousel; }
  QWidget* findRoomWidget(qint64 roomId) const override;

  CarouselWidget* carousel() const { return m_carousel; }

 public slots:
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onCarouselWidgetCurrentChanged();
  void onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Keeps the room list and the newest page.
  void deleteMiddleWidgets();
  void removeAndDeleteLater(QWidget* page);

  ViewContext* m_viewContext;
  CarouselWidget* m_carousel;
};

}  // namespace ui_scheme_widget_impl
