/*
 * Provides buttons that hold one property of a message, and the menus from which its value is
 * picked. A click builds a new menu, marks the current value in it and connects the menu's typed
 * signal to the button's setter, so a choice by the user takes the same path as a call from code.
 * Inside a menu, values travel as int in a dynamic property of each action, and the subclass turns
 * the int back into its type. The message type button also watches permissions, and so may change
 * its value or hide by itself.
 */
#include "views/message_kit/SelectTextMessagePropertyButtons.h"

#include "core/internationalization/Tr.h"
#include "engine/permission_watchers/CreateTextMessagePermissionWatcher.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/Resources.h"
#include "views/message_kit/impl/MessageKitTexts.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace text_message_view_kit {

namespace {

// Turns a list of enum-like values into menu rows, with icon and text supplied as callables. This
// lets one base menu serve all property types, since a row carries the value as a plain int.
template <typename Values, typename Icon, typename Text>
QList<SelectValueRow> selectValueRowsOf(const Values& values, Icon icon, Text text) {
  QList<SelectValueRow> rows;
  for (const auto& value : values) rows.append({int(value.value()), icon(value), text(value)});
  return rows;
}

}  // namespace

// --- Menus ---

SelectValueContextMenu::SelectValueContextMenu(const QString& title, const char* propertyName,
                                               const QList<SelectValueRow>& rows)
    : MMenu(nullptr), m_propertyName(propertyName) {
  addTitle(title);
  for (const SelectValueRow& row : rows) {
    MAction* action = addAction(row.icon, row.text);
    // Ties the action to its value. The same property name is used to read it back, so the
    // position of an action in the menu has no meaning.
    action->setProperty(propertyName, row.value);
    connect(action, &QAction::triggered, this, &SelectValueContextMenu::onActionTriggered);
    m_valueActions.append(action);
  }
}

// Disables the action of the current value, which both marks it and keeps it from being picked
// again, and enables the rest. With actions for 0, 1 and 2, passing 1 leaves 0 and 2 enabled. A
// value without an action leaves all of them enabled.
void SelectValueContextMenu::setCurrentValue(int value) {
  for (MAction* action : m_valueActions) action->setEnabled(action->property(m_propertyName).toInt() != value);
}

// All actions share this slot, so sender() tells which one fired. It is valid just while a signal
// is being delivered; in a direct call it is null, and the method then does nothing.
void SelectValueContextMenu::onActionTriggered() {
  auto* action = qobject_cast<QAction*>(sender());
  if (!action) return;
  emitSelected(action->property(m_propertyName).toInt());
}

// The subclass adds nothing but its data: title, property name, rows. The icon lambda has no
// declared return type, so it returns a copy of the icon and not a reference into Resources.
SelectIssueStatusContextMenu::SelectIssueStatusContextMenu()
    : SelectValueContextMenu(
          message_kit_impl::issueStatusTitleText(), "IssueStatus",
          selectValueRowsOf(
              IssueStatus::all(), [](const IssueStatus& v) { return Resources::global()->issueStatusIcon(v); },
              [](const IssueStatus& v) { return v.displayName(); })) {}

// Reverses the int conversion made in selectValueRowsOf(), so listeners deal with the real type.
// The other menus do the same with theirs.
void SelectIssueStatusContextMenu::emitSelected(int value) { emit issueStatusSelected(IssueStatus::fromInt(value)); }

SelectIssueTypeContextMenu::SelectIssueTypeContextMenu()
    : SelectValueContextMenu(
          message_kit_impl::issueTypeTitleText(), "IssueType",
          selectValueRowsOf(
              IssueType::all(), [](const IssueType& v) { return Resources::global()->issueTypeIcon(v); },
              [](const IssueType& v) { return v.displayName(); })) {}

void SelectIssueTypeContextMenu::emitSelected(int value) { emit issueTypeSelected(IssueType::fromInt(value)); }

SelectTextMarkupTypeContextMenu::SelectTextMarkupTypeContextMenu()
    : SelectValueContextMenu(
          message_kit_impl::textMarkupTitleText(), "TextMarkupType",
          selectValueRowsOf(
              TextMarkupType::all(), [](const TextMarkupType& v) { return Resources::global()->textMarkupTypeIcon(v); },
              [](const TextMarkupType& v) {
                QString name = v.name();
                // Drops the four letters of the prefix, so a name such as "TextMarkdown" appears
                // as "Markdown". A name without the prefix stays whole.
                if (name.startsWith(QLatin1String("Text"))) name.remove(0, 4);
                return name;
              })) {}

void SelectTextMarkupTypeContextMenu::emitSelected(int value) {
  emit textMarkupTypeSelected(TextMarkupType::fromInt(value));
}

SelectTextMessagePriorityContextMenu::SelectTextMessagePriorityContextMenu()
    : SelectValueContextMenu(message_kit_impl::priorityTitleText(), "TextMessagePriority",
                             selectValueRowsOf(
                                 TextMessagePriority::all(),
                                 [](const TextMessagePriority& v) { return Resources::global()->textMessagePriorityIcon(v); },
                                 [](const TextMessagePriority& v) { return v.displayName(); })) {}

void SelectTextMessagePriorityContextMenu::emitSelected(int value) {
  emit textMessagePrioritySelected(TextMessagePriority::fromInt(value));
}

SelectTextMessageTypeContextMenu::SelectTextMessageTypeContextMenu()
    : SelectValueContextMenu(
          message_kit_impl::textMessageTypeTitleText(), "TextMessageType",
          selectValueRowsOf(
              TextMessageType::all(), [](const TextMessageType& v) { return Resources::global()->textMessageTypeIcon(v); },
              [](const TextMessageType& v) { return v.displayName(); })) {}

// Shows just the listed types and hides the others; an empty list hides them all. Visibility is
// independent of the enabled state set by setCurrentValue(), so the two calls can come in either
// order, and the current type can be visible yet disabled.
void SelectTextMessageTypeContextMenu::setTextMessageTypes(const QList<TextMessageType>& types) {
  for (MAction* action : valueActions()) {
    const int value = action->property(propertyName()).toInt();
    bool listed = false;
    for (const TextMessageType& type : types) listed = listed || int(type.value()) == value;
    action->setVisible(listed);
  }
}

void SelectTextMessageTypeContextMenu::emitSelected(int value) {
  emit textMessageTypeSelected(TextMessageType::fromInt(value));
}

// --- Buttons ---

SelectValueButton::SelectValueButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent), m_viewContext(viewContext) {
  setStyle(MButtonStyleLight::global());
}

// Leaves the showing of the menu to the view context, so the subclasses need no access to it.
void SelectValueButton::popupMenu(SelectValueContextMenu* menu) { m_viewContext->popup(menu); }

SelectIssueStatusButton::SelectIssueStatusButton(ViewContext* viewContext, QWidget* parent)
    : SelectValueButton(viewContext, parent) {
  connect(this, &QPushButton::clicked, this, &SelectIssueStatusButton::onClicked);
  // Gives the button the icon and tooltip of the initial value; no signal is sent, as the value
  // has not changed.
  refresh();
}

// An equal value returns early, so listeners hear of real changes alone, and an owner that feeds
// the signal back into the setter causes no endless loop. The signal goes out last, when value,
// icon and tooltip already agree. The other setters of this kind keep the same order.
void SelectIssueStatusButton::setIssueStatus(const IssueStatus& issueStatus) {
  if (issueStatus == m_issueStatus) return;
  m_issueStatus = issueStatus;
  refresh();
  emit issueStatusChanged(m_issueStatus);
}

// The menu is made anew for each click, so its marked value has to be set before it is shown.
void SelectIssueStatusButton::onClicked() {
  auto* menu = new SelectIssueStatusContextMenu();
  menu->setCurrentIssueStatus(m_issueStatus);
  connect(menu, &SelectIssueStatusContextMenu::issueStatusSelected, this, &SelectIssueStatusButton::setIssueStatus);
  popupMenu(menu);
}

void SelectIssueStatusButton::refresh() {
  setIcon(Resources::global()->issueStatusIcon(m_issueStatus));
  // The tooltip text already ends in its separator, so the name is simply appended.
  setToolTip(message_kit_impl::issueStatusToolTipText() + m_issueStatus.name());
}

SelectIssueTypeButton::SelectIssueTypeButton(ViewContext* viewContext, QWidget* parent)
    : SelectValueButton(viewContext, parent) {
  connect(this, &QPushButton::clicked, this, &SelectIssueTypeButton::onClicked);
  refresh();
}

// Called both by code and by the menu's selection signal; either way issueTypeChanged is sent just
// when the value differs.
void SelectIssueTypeButton::setIssueType(const IssueType& issueType) {
  if (issueType == m_issueType) return;
  m_issueType = issueType;
  refresh();
  emit issueTypeChanged(m_issueType);
}

void SelectIssueTypeButton::onClicked() {
  auto* menu = new SelectIssueTypeContextMenu();
  menu->setCurrentIssueType(m_issueType);
  connect(menu, &SelectIssueTypeContextMenu::issueTypeSelected, this, &SelectIssueTypeButton::setIssueType);
  popupMenu(menu);
}

void SelectIssueTypeButton::refresh() {
  setIcon(Resources::global()->issueTypeIcon(m_issueType));
  setToolTip(message_kit_impl::issueTypeToolTipText() + m_issueType.name());
}

SelectTextMarkupTypeButton::SelectTextMarkupTypeButton(ViewContext* viewContext, QWidget* parent)
    : SelectValueButton(viewContext, parent) {
  connect(this, &QPushButton::clicked, this, &SelectTextMarkupTypeButton::onClicked);
  refresh();
}

void SelectTextMarkupTypeButton::setTextMarkupType(const TextMarkupType& textMarkupType) {
  if (textMarkupType == m_textMarkupType) return;
  m_textMarkupType = textMarkupType;
  refresh();
  emit textMarkupTypeChanged(m_textMarkupType);
}

void SelectTextMarkupTypeButton::onClicked() {
  auto* menu = new SelectTextMarkupTypeContextMenu();
  menu->setCurrentTextMarkupType(m_textMarkupType);
  connect(menu, &SelectTextMarkupTypeContextMenu::textMarkupTypeSelected, this,
          &SelectTextMarkupTypeButton::setTextMarkupType);
  popupMenu(menu);
}

void SelectTextMarkupTypeButton::refresh() {
  setIcon(Resources::global()->textMarkupTypeIcon(m_textMarkupType));
  // The title text is shared with the menu and has no separator, so it is added here.
  setToolTip(message_kit_impl::textMarkupTitleText() + QStringLiteral(": ") + m_textMarkupType.name());
}

SelectTextMessagePriorityButton::SelectTextMessagePriorityButton(ViewContext* viewContext, QWidget* parent)
    : SelectValueButton(viewContext, parent) {
  connect(this, &QPushButton::clicked, this, &SelectTextMessagePriorityButton::onClicked);
  refresh();
}

void SelectTextMessagePriorityButton::setTextMessagePriority(const TextMessagePriority& textMessagePriority) {
  if (textMessagePriority == m_textMessagePriority) return;
  m_textMessagePriority = textMessagePriority;
  refresh();
  emit textMessagePriorityChanged(m_textMessagePriority);
}

void SelectTextMessagePriorityButton::onClicked() {
  auto* menu = new SelectTextMessagePriorityContextMenu();
  menu->setCurrentTextMessagePriority(m_textMessagePriority);
  connect(menu, &SelectTextMessagePriorityContextMenu::textMessagePrioritySelected, this,
          &SelectTextMessagePriorityButton::setTextMessagePriority);
  popupMenu(menu);
}

void SelectTextMessagePriorityButton::refresh() {
  setIcon(Resources::global()->textMessagePriorityIcon(m_textMessagePriority));
  // Uses displayName(), as the menu rows do, so the tooltip and the menu name a priority alike.
  setToolTip(message_kit_impl::priorityTitleText() + QStringLiteral(": ") + m_textMessagePriority.displayName());
}

SelectTextMessageTypeButton::SelectTextMessageTypeButton(ViewContext* viewContext, long long roomId, bool inDiscussion,
                                                         QWidget* parent)
    : SelectValueButton(viewContext, parent), m_roomId(roomId), m_inDiscussion(inDiscussion) {
  Model* model = viewContext->model();
  const qint64 myUserId = model->myUserId();
  // Makes one watcher per message type, in the order of TextMessageType::all().
  // allowedTextMessageTypes() pairs types and watchers by position, so no type may be skipped
  // here. The watchers are children of the button and go away with it.
  for (const TextMessageType& type : TextMessageType::all()) {
    auto* watcher = new CreateTextMessagePermissionWatcher(roomId, inDiscussion, type, myUserId, model->engine(), this);
    connect(watcher, &PermissionWatcher::changed, this, &SelectTextMessageTypeButton::refreshTextMessageTypes);
    m_permissionWatchers.append(watcher);
  }
  connect(this, &QPushButton::clicked, this, &SelectTextMessageTypeButton::onClicked);
  refresh();
  // Runs after the loop because it needs the full list of watchers. It may already replace the
  // initial type, and nobody can be connected to the signal yet, so the creator has to read the
  // type after construction.
  refreshTextMessageTypes();
}

QList<TextMessageType> SelectTextMessageTypeButton::allowedTextMessageTypes() const {
  QList<TextMessageType> allowed;
  qsizetype index = 0;
  for (const TextMessageType& type : TextMessageType::all()) {
    // The index moves on for each type, granted or not, which keeps it in step with the watchers.
    if (m_permissionWatchers.at(index++)->permission().isGranted()) allowed.append(type);
  }
  return allowed;
}

void SelectTextMessageTypeButton::setTextMessageType(const TextMessageType& textMessageType) {
  if (textMessageType == m_textMessageType) return;
  m_textMessageType = textMessageType;
  refresh();
  emit textMessageTypeChanged(m_textMessageType);
}

// Brings the type, the button and an open menu in line with the current permissions. A type that
// is no longer allowed gives way to the first allowed one, or to Regular if none is. Say Regular
// and Issue are allowed and Issue is chosen: when Issue is withdrawn, the list shrinks to Regular,
// the setter switches to it and signals the change, and the button hides because one type leaves
// no choice.
void SelectTextMessageTypeButton::refreshTextMessageTypes() {
  const QList<TextMessageType> allowed = allowedTextMessageTypes();
  if (!allowed.contains(m_textMessageType))
    setTextMessageType(allowed.isEmpty() ? TextMessageType(TextMessageType::Regular) : allowed.first());
  if (allowed.size() >= 2) {
    show();
    // An open menu is adjusted in place, so it does not go on offering a type that was just
    // withdrawn.
    if (m_menu) m_menu->setTextMessageTypes(allowed);
  } else {
    if (m_menu) {
      m_menu->hide();
      // Deletion waits for the event loop, since this code may be running inside a signal that
      // still involves the menu.
      m_menu->deleteLater();
    }
    hide();
  }
}

void SelectTextMessageTypeButton::onClicked() {
  auto* menu = new SelectTextMessageTypeContextMenu();
  // Kept so that changes of permission or type can reach the menu while it is open.
  m_menu = menu;
  menu->setTextMessageTypes(allowedTextMessageTypes());
  menu->setCurrentTextMessageType(m_textMessageType);
  connect(menu, &SelectTextMessageTypeContextMenu::textMessageTypeSelected, this,
          &SelectTextMessageTypeButton::setTextMessageType);
  popupMenu(menu);
}

void SelectTextMessageTypeButton::refresh() {
  setIcon(Resources::global()->textMessageTypeIcon(m_textMessageType));
  setToolTip(message_kit_impl::textMessageTypeToolTipText() + m_textMessageType.displayName());
  // Moves the disabled mark in an open menu along when the type changes by another way than that
  // menu, for example through a lost permission.
  if (m_menu) m_menu->setCurrentTextMessageType(m_textMessageType);
}

}  // namespace text_message_view_kit

#include "views/message_kit/moc_SelectTextMessagePropertyButtons.cpp"
