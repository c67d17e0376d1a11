/*
 * Picks the layout class for a scheme type and holds what the layouts share. The base class
 * answers the view context's two questions through virtual methods of the concrete layout, and
 * keeps the connections so that a destructor can cut them in time. The free functions look up
 * rooms and edit the settings section.
 */
#include "app/ui_scheme_widget/impl/UiSchemeWidgetImpl.h"

#include <QDebug>

#include "app/ui_scheme_widget/impl/CarouselUiSchemeWidget.h"
#include "app/ui_scheme_widget/impl/SingleUiSchemeWidget.h"
#include "app/ui_scheme_widget/impl/SplitUiSchemeWidget.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/RoomWidget.h"

UiSchemeWidget* UiSchemeWidget::createInstance(const UiSchemeType& type, ViewContext* viewContext, QWidget* parent) {
  using namespace ui_scheme_widget_impl;
  switch (type.value()) {
    case UiSchemeType::Single:
      return new SingleUiSchemeWidget(viewContext, parent);
    case UiSchemeType::Split:
      return new SplitUiSchemeWidget(viewContext, parent);
    case UiSchemeType::Carousel:
      return new CarouselUiSchemeWidget(viewContext, parent);
  }
  // qFatal() ends the process, so no return value is needed for an unlisted type.
  qFatal("Unhandled ViewMode");
}

namespace ui_scheme_widget_impl {

UiSchemeWidgetImpl::UiSchemeWidgetImpl(ViewContext* viewContext, QWidget* parent)
    : UiSchemeWidget(parent), m_viewContext(viewContext) {
  // Direct connections: the asker reads the answer as soon as its emission returns.
  m_answers.append(connect(viewContext, &ViewContext::findRoomWidgetRequested, this,
                           [this](qint64 roomId, QWidget** out) { *out = findRoomWidget(roomId); },
                           Qt::DirectConnection));
  m_answers.append(connect(viewContext, &ViewContext::uiSchemeTypeRequested, this,
                           [this](UiSchemeType* out) { *out = uiSchemeType(); }, Qt::DirectConnection));
}

UiSchemeWidgetImpl::~UiSchemeWidgetImpl() { stopAnswering(); }

// May be called twice: a layout's destructor calls it first, and the base destructor then finds an
// empty list and does nothing.
void UiSchemeWidgetImpl::stopAnswering() {
  for (const QMetaObject::Connection& connection : std::as_const(m_answers)) disconnect(connection);
  m_answers.clear();
}

RoomWidget* findRoomWidgetAmong(const QList<QWidget*>& widgets, qint64 roomId) {
  for (QWidget* widget : widgets) {
    // Null entries and widgets of another class yield null here and are skipped.
    auto* roomWidget = dynamic_cast<RoomWidget*>(widget);
    if (roomWidget && roomWidget->roomId() == roomId) return roomWidget;
  }
  return nullptr;
}

bool roomExists(const ViewContext* viewContext, qint64 roomId, LogMissingRoom log) {
  if (!viewContext->model()->engine()->roomEngine()->findRoomByRoomId(roomId).isNull()) return true;
  if (log == LogMissingRoom::Yes) qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
  return false;
}

void changeMainWidgetUiConfig(Profile* profile, const std::function<void(MainWidgetUiConfig&)>& change) {
  // Starting from the stored section keeps the settings that change() leaves alone.
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
  change(config);
  config.saveTo(profile);
}

}  // namespace ui_scheme_widget_impl
