/*
 * Gathers the key, the host and the window choice for a ToolWidget through setters that can be
 * chained, then makes the widget and shows it. popUp() takes finished content, while popUpMaking()
 * builds the content for a widget that already exists; both end in show(). The setters have to
 * come before either call, as the widget takes its settings from them at that moment.
 */
#include "view_util/ToolWidgetPopup.h"

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "view_util/GeneralConfig.h"
#include "view_util/UiSchemeType.h"
#include "view_util/ViewContext.h"
#include "widgets/tool_widget/ToolWidget.h"

ToolWidgetPopup::ToolWidgetPopup(ViewContext* viewContext, const QString& toolWidgetName)
    : m_viewContext(viewContext), m_key(toolWidgetName, viewContext->profile()->profileName()) {}

ToolWidgetPopup::ToolWidgetPopup(QWidget* host, const ToolWidgetKey& key) : m_host(host), m_key(key) {}

ToolWidgetPopup& ToolWidgetPopup::inToolWindowInSplitLayout() {
  // Without a view context the layout is unknown and the answer is no tool window.
  return inToolWindow(m_viewContext && m_viewContext->uiSchemeType() == UiSchemeType::Split);
}

bool ToolWidgetPopup::isSplitViewMode() {
  return GeneralConfig::getFrom(ApplicationConfig::global()).viewMode() == ViewMode::Split;
}

ToolWidgetPopup& ToolWidgetPopup::withSubKey(qint64 id) {
  // The key is rebuilt from its two names, so a later sub key replaces an earlier one.
  m_key = ToolWidgetKey(m_key.toolWidgetName(), m_key.profileName(), id);
  return *this;
}

ToolWidgetPopup& ToolWidgetPopup::withSubKey(const QString& subKey) {
  m_key = ToolWidgetKey(m_key.toolWidgetName(), m_key.profileName(), subKey);
  return *this;
}

ToolWidgetPopup& ToolWidgetPopup::over(QWidget* host) {
  m_host = host;
  return *this;
}

ToolWidgetPopup& ToolWidgetPopup::inToolWindow(bool inToolWindow) {
  m_inToolWindow = inToolWindow;
  return *this;
}

QWidget* ToolWidgetPopup::host() const {
  // Looked up on first use and then kept. A host given as null counts as set, so it stays null and
  // the view context is not asked.
  if (!m_host) m_host = m_viewContext ? m_viewContext->hostWidgetForPopupIn() : nullptr;
  return *m_host;
}

ToolWidget* ToolWidgetPopup::popUp(QWidget* content, const SetUp& setUp) const {
  return show(new ToolWidget(content, host(), m_key), setUp);
}

ToolWidget* ToolWidgetPopup::popUpMaking(const MakeContent& makeContent, const SetUp& setUp) const {
  // Made empty first, so that makeContent can be handed the widget its content will live in.
  auto* toolWidget = new ToolWidget(nullptr, host(), m_key);
  toolWidget->setCentralWidget(makeContent(toolWidget));
  return show(toolWidget, setUp);
}

ToolWidget* ToolWidgetPopup::show(ToolWidget* toolWidget, const SetUp& setUp) const {
  toolWidget->setInToolWindowIfOnDesktop(m_inToolWindow);
  // Runs after the window choice, which it may therefore change, and before popup(), so that its
  // changes are in place when the widget appears.
  if (setUp) setUp(toolWidget);
  toolWidget->popup();
  return toolWidget;
}
