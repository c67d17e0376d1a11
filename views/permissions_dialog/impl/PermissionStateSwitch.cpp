/*
 * Shows one permission state as an icon and lets a user who may edit it pick another from a popup
 * menu. The chain held by the switch feeds the icon, the tooltip and the menu. A click builds a
 * new menu from that chain, and the state of the chosen action travels back through
 * permissionStateSelected() into the chain. A chain handed in from outside emits changed() alone,
 * while a choice in the menu emits changed() and then editedByUser(), so the owner can tell the
 * two apart.
 */
#include "views/permissions_dialog/impl/PermissionStateSwitch.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "views/permissions_dialog/impl/Resources.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/maction/MAction.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace permissions_dialog_impl {

namespace {

const char* const kPermissionStateProperty = "PermissionState";

const QString& deniedActionText() {
  static const Tr tr({.de = "Verweigert",
                      .en = "Denied",
                      .es = "Denegado",
                      .fr = "Refusé",
                      .hu = "Megtagadva",
                      .ro = "Refuzat",
                      .ru = "Запрещено",
                      .tr = "Reddedildi",
                      .uk = "Заборонено",
                      .zh = "拒绝"});
  return tr.text();
}

const QString& grantedActionText() {
  static const Tr tr({.de = "Erlaubt",
                      .en = "Granted",
                      .es = "Concedido",
                      .fr = "Accordé",
                      .hu = "Engedélyezve",
                      .ro = "Acordat",
                      .ru = "Разрешено",
                      .tr = "Verildi",
                      .uk = "Дозволено",
                      .zh = "允许"});
  return tr.text();
}

const QString& inheritedActionText() {
  static const Tr tr({.de = "Geerbt",
                      .en = "Inherited",
                      .es = "Heredado",
                      .fr = "Hérité",
                      .hu = "Örökölt",
                      .ro = "Moștenit",
                      .ru = "Унаследовано",
                      .tr = "Devralındı",
                      .uk = "Успадковано",
                      .zh = "继承"});
  return tr.text();
}

}  // namespace

// --- PermissionStateSwitchContextMenu ---

PermissionStateSwitchContextMenu::PermissionStateSwitchContextMenu(QWidget* parent) : MMenu(parent) {}

void PermissionStateSwitchContextMenu::setPermissionStateChain(const PermissionStateChain& chain) {
  clear();
  for (QAction* old : actions()) {
    if (!old->property(kPermissionStateProperty).isValid()) continue;
    removeAction(old);
    old->deleteLater();
  }
  for (const PermissionState& state : chain.validSelectedStates()) {
    // The icon for Inherited also depends on the state being inherited, so that lookup needs both
    // values.
    const SvgIcon& icon = state == PermissionState::Inherited
                              ? Resources::global().permissionIcon(state, chain.inheritedState())
                              : Resources::global().permissionIcon(state);
    auto* action = new MAction(icon, toActionText(state), this);
    // The state is stored as a plain int and onMenuActionTriggered() turns it back with fromInt(),
    // so one slot can serve all entries.
    action->setProperty(kPermissionStateProperty, int(state.value()));
    connect(action, &QAction::triggered, this, &PermissionStateSwitchContextMenu::onMenuActionTriggered);
    addAction(action);
  }
}

QString PermissionStateSwitchContextMenu::toActionText(const PermissionState& state) {
  switch (state.value()) {
    case PermissionState::Denied:
      return deniedActionText();
    case PermissionState::Granted:
      return grantedActionText();
    case PermissionState::Inherited:
      return inheritedActionText();
  }
  // Reached for a value outside the three cases; the entry then shows what name() gives.
  return state.name();
}

void PermissionStateSwitchContextMenu::onMenuActionTriggered() {
  const auto* action = qobject_cast<QAction*>(sender());
  // sender() is null when the slot is called directly instead of through a signal.
  if (!action) return;
  emit permissionStateSelected(PermissionState::fromInt(action->property(kPermissionStateProperty).toInt()));
}

// --- PermissionStateSwitch ---

PermissionStateSwitch::PermissionStateSwitch(QWidget* parent) : QWidget(parent) {
  const DpiInfo dpi(this);
  m_iconWidget = new SvgIconWidget(this);
  m_iconWidget->setFixedSize(dpi.dipToLogical(QSize(20, 20)));
  m_iconWidget->setMonochrome(false);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(8));
  layout->addWidget(m_iconWidget);
  // No watcher exists yet, so this call creates it and sets the hand cursor; a new switch
  // therefore starts out editable.
  setReadOnly(false);
  refresh();
}

void PermissionStateSwitch::setPermissionStateChain(const PermissionStateChain& chain) {
  if (chain == m_chain) return;
  m_chain = chain;
  // Keeps a menu that is still open in step with the new chain.
  if (m_menu) m_menu->setPermissionStateChain(m_chain);
  refresh();
  emit changed();
}

void PermissionStateSwitch::setReadOnly(bool readOnly) {
  // The watcher's presence is itself the read-only flag, so no separate field can disagree with
  // it. The search stops at direct children, so a watcher deeper inside the icon widget would not
  // be mistaken for this one.
  MouseClickWatcher* watcher = findChild<MouseClickWatcher*>(QString(), Qt::FindDirectChildrenOnly);
  if (readOnly && watcher) {
    delete watcher;
    setCursor(Qt::ArrowCursor);
  } else if (!readOnly && !watcher) {
    watcher = new MouseClickWatcher(this);
    watcher->setAnimationEnabled(true);
    connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &PermissionStateSwitch::onClicked);
    setCursor(Qt::PointingHandCursor);
  }
}

bool PermissionStateSwitch::isReadOnly() const {
  return findChild<MouseClickWatcher*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
}

bool PermissionStateSwitch::event(QEvent* event) {
  // Qt has already switched the enabled state when this event arrives, so refresh() reads the new
  // value.
  if (event->type() == QEvent::EnabledChange) refresh();
  return QWidget::event(event);
}

void PermissionStateSwitch::refresh() {
  const PermissionState selected = m_chain.selectedState();
  setToolTip(selected.name());
  const Resources& resources = Resources::global();
  // Tested first: a disabled switch shows the denied icon whatever its chain holds, while the
  // tooltip still names the selected state.
  if (!isEnabled()) {
    m_iconWidget->setSvgIcon(resources.denied);
  } else if (m_chain.hasInheritedState()) {
    m_iconWidget->setSvgIcon(resources.permissionIcon(selected, m_chain.inheritedState()));
  } else {
    m_iconWidget->setSvgIcon(resources.permissionIcon(selected));
  }
}

void PermissionStateSwitch::onClicked() {
  // The QPointer turns null if the menu was destroyed elsewhere, and deleting null does nothing,
  // so one menu at most is tracked.
  delete m_menu.data();
  m_menu = new PermissionStateSwitchContextMenu(this);
  m_menu->setPermissionStateChain(m_chain);
  connect(m_menu, &PermissionStateSwitchContextMenu::permissionStateSelected, this,
          &PermissionStateSwitch::onPermissionStateSelected);
  m_menu->popup();
}

void PermissionStateSwitch::onPermissionStateSelected(const PermissionState& permissionState) {
  // Let go of the menu before any signal goes out. A listener that answers with
  // setPermissionStateChain() would otherwise rebuild the menu, and so clear the very action that
  // is still emitting.
  m_menu = nullptr;
  const PermissionStateChain before = m_chain;
  if (before.validSelectedStates().isEmpty()) return;
  m_chain.setSelectedState(permissionState);
  // A choice that leaves the chain equal to its old value emits nothing, so the owner has no edit
  // to send.
  if (m_chain != before) {
    emit changed();
    emit editedByUser();
  }
}

}  // namespace permissions_dialog_impl

#include "views/permissions_dialog/impl/moc_PermissionStateSwitch.cpp"
