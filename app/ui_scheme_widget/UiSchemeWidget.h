#pragma once
// The room layout of a profile's main widget: it shows the room list and the rooms, opens the
// room a view asks for (ViewContext::showRoomWidgetRequested) and answers which widget shows a
// room and which layout is in use. The main widget holds exactly one and replaces it when the
// view mode or its width calls for another type; a layout carries over nothing but what it
// stored in the profile's "main-widget-ui" section.
#include <QWidget>

#include <functional>

#include "view_util/UiSchemeType.h"

class DataLayerException;
class ViewContext;

class UiSchemeWidget : public QWidget {
 public:
  using QWidget::QWidget;

  virtual UiSchemeType uiSchemeType() const = 0;

  // A type outside the enumeration ends the process ("Unhandled ViewMode").
  static UiSchemeWidget* createInstance(const UiSchemeType& type, ViewContext* viewContext, QWidget* parent);

  // Asked when a room's view meets damage of the local database as it is built: true when the
  // owner takes the failure (a main widget that is itself still being built, and builds its tab
  // again over a new file), which then goes on to it. Otherwise the room's page says why the room
  // cannot be shown.
  using DamageTaker = std::function<bool(const DataLayerException& exception)>;
  void setDamageTaker(DamageTaker taker) { m_damageTaker = std::move(taker); }
  bool isDamageTaken(const DataLayerException& exception) const { return m_damageTaker && m_damageTaker(exception); }

 private:
  DamageTaker m_damageTaker;
};
