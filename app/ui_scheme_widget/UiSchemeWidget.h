#pragma once
// The room layout of a profile's main widget: it shows the room list and the rooms, opens the
// room a view asks for (ViewContext::showRoomWidgetRequested) and answers which widget shows a
// room and which layout is in use. The main widget holds exactly one and replaces it when the
// view mode or its width calls for another type; a layout carries over nothing but what it
// stored in the profile's "main-widget-ui" section.
#include <QWidget>

#include "view_util/UiSchemeType.h"

class ViewContext;

class UiSchemeWidget : public QWidget {
 public:
  using QWidget::QWidget;

  virtual UiSchemeType uiSchemeType() const = 0;

  // A type outside the enumeration ends the process ("Unhandled ViewMode").
  static UiSchemeWidget* createInstance(const UiSchemeType& type, ViewContext* viewContext, QWidget* parent);
};
