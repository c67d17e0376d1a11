#pragma once
// The one way a view pops up a tool widget: keyed by a name and the view context's profile, over
// the view context's pop-up host unless told another host, as an overlay over the host unless told
// to go into a desktop window of its own (always, or while the stored view mode is Split).
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "widgets/tool_widget/ToolWidgetKey.h"

class QWidget;
class ToolWidget;
class ViewContext;

class ToolWidgetPopup {
 public:
  // Presentation switches of the tool widget, set before it shows itself.
  using SetUp = std::function<void(ToolWidget*)>;
  // Content made with the tool widget as its parent.
  using MakeContent = std::function<QWidget*(ToolWidget*)>;

  ToolWidgetPopup(ViewContext* viewContext, const QString& toolWidgetName);
  // A tool widget of no view context (application-wide, or before a profile has one).
  ToolWidgetPopup(QWidget* host, const ToolWidgetKey& key);

  // "Split mode?" for every tool widget: the view mode stored in the application's general
  // settings. The room layout in use (ViewContext::uiSchemeType()) follows it a moment later and
  // answers Single while no layout is shown.
  static bool isSplitViewMode();

  // Tool widget names from class names: the class's name with its namespaces, or without them.
  template <class Widget>
  static QString nameOf() {
    return QString::fromLatin1(Widget::staticMetaObject.className());
  }
  template <class Widget>
  static QString shortNameOf() {
    return nameOf<Widget>().section(QStringLiteral("::"), -1);
  }
  // The name that older builds took from the text of the class's static pop-up function, which
  // kept what the signature puts before the class: "static void ns::Class", or "static ns::Class*
  // ns::Class" for a pop-up that answers the class. Tool windows keep their places in the user's
  // settings under their names, so such a name stays as it was.
  enum class PopupAnswers { Nothing, TheClass };
  template <class Widget>
  static QString signatureNameOf(PopupAnswers answers = PopupAnswers::Nothing) {
    const QString returned =
        answers == PopupAnswers::Nothing ? QStringLiteral("void") : nameOf<Widget>() + QLatin1Char('*');
    return QStringLiteral("static ") + returned + QLatin1Char(' ') + nameOf<Widget>();
  }

  // Sub key "[id]".
  ToolWidgetPopup& withSubKey(qint64 id);
  ToolWidgetPopup& withSubKey(const QString& subKey);
  ToolWidgetPopup& over(QWidget* host);
  ToolWidgetPopup& inToolWindow(bool inToolWindow);
  ToolWidgetPopup& inToolWindowInSplitViewMode() { return inToolWindow(isSplitViewMode()); }
  // For the few pop-ups that belong with the rooms on screen rather than with the setting: a
  // window of its own while the room layout in use is the split one.
  ToolWidgetPopup& inToolWindowInSplitLayout();

  // The view context's pop-up host unless set, looked up once.
  QWidget* host() const;
  const ToolWidgetKey& key() const { return m_key; }
  bool isInToolWindow() const { return m_inToolWindow; }

  ToolWidget* popUp(QWidget* content, const SetUp& setUp = nullptr) const;
  ToolWidget* popUpMaking(const MakeContent& makeContent, const SetUp& setUp = nullptr) const;

 private:
  ToolWidget* show(ToolWidget* toolWidget, const SetUp& setUp) const;

  ViewContext* m_viewContext = nullptr;
  mutable std::optional<QWidget*> m_host;
  ToolWidgetKey m_key;
  bool m_inToolWindow = false;
};
