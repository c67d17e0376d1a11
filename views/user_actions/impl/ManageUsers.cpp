/*
 * Turns a sorted, filtered list of user ids into a grid of clickable cards. A typed phrase travels
 * from the tool bar's signal through the table to the sorter; the sorter's changed signal then
 * makes the table rebuild its rows. The other trigger is a resize that alters the column count,
 * and until the first one the grid stays empty. A rebuild creates only light row items, which make
 * their card widgets on entering the viewport and delete them on leaving it.
 */
#include "views/user_actions/impl/ManageUsers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/EntityType.h"
#include "view_util/EntityAccents.h"
#include "view_util/MenuMaker.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/UserPresenceIndicatorWidget.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/impl/AdministratorActions.h"
#include "views/user_actions/impl/AsyncUserSorter.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_view_kit/AdminRoleIndicatorWidget.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mtext_field/MLineEdit.h"
#include "widgets/pile_widget/PileWidget.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace user_actions_impl {

namespace {
// Least width of a column while at least one fits; it sets how many columns there are, not how
// wide a cell ends up.
constexpr int kColumnWidthInDip = 200;
constexpr int kMaxColumns = 10;
}  // namespace

ManageUsersAction::ManageUsersAction(ViewContext* viewContext) : InteractiveAction(viewContext, viewContext) {
  setText(ManageUsersWidget::titleText());
  setSvgIcon(Glyphs::manageUsers());
  Model* model = viewContext->model();
  // Watches the signed-in user's own id, so the action follows that user's administrator right.
  // The watcher is parented to the action and goes with it.
  setPermissionWatcher(new AdminActionPermissionWatcher(model->myUserId(), model->engine(), this));
}

ManageUsersAction* ManageUsersAction::instance(ViewContext* viewContext) {
  // Q_FUNC_INFO must be read here, outside the lambda, whose own signature is different. The name
  // is the same for all contexts and so is computed once.
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<ManageUsersAction>(
      objectName, [](ViewContext* context) { return new ManageUsersAction(context); });
}

void ManageUsersAction::onTriggered() { ManageUsersWidget::popup(viewContext()); }

const QString& ManageUsersWidget::titleText() { return Msg::manageUsers(); }

ManageUsersWidget* ManageUsersWidget::popup(ViewContext* viewContext) {
  auto* widget = new ManageUsersWidget(viewContext);
  // The string identifies this kind of window; the lambda sets up the tool widget that hosts the
  // new content.
  ToolWidgetPopup(viewContext, QStringLiteral("ManageUsersWidget")).popUp(widget, [](ToolWidget* toolWidget) {
    toolWidget->setMaximizedInOverlay(true);
  });
  return widget;
}

ManageUsersWidget::ManageUsersWidget(ViewContext* viewContext) {
  setWindowTitle(titleText() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_toolBar = new ManageUsersToolBar(viewContext, this);
  m_table = new UserTableWidget(viewContext, this);
  layout->addWidget(m_toolBar, 0);
  // The stretch factor 1 gives the table all spare height, while the tool bar keeps its own.
  layout->addWidget(m_table, 1);
  // The table is the context object, so Qt drops the connection when the table dies and the
  // captured pointer is not used afterwards.
  connect(m_toolBar, &ManageUsersToolBar::searchPhraseChanged, m_table,
          [table = m_table](const QString& phrase) { table->setSearchPhrase(phrase); });
}

ManageUsersToolBar::ManageUsersToolBar(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  m_importButton = new MButton(ImportUsersAction::instance(viewContext), this);
  m_importButton->setStyle(MButtonStyleLight::global());
  m_createUserButton = new MButton(CreateUserAction::instance(viewContext), this);
  m_createUserButton->setStyle(MButtonStyleLight::global());
  m_searchField = new MLineEdit(this);
  m_searchField->setPlaceholderText(Msg::search());
  m_searchField->setMaximumWidth(DpiInfo(this).dipToLogicalX(200));
  m_searchField->setClearButtonEnabled(true);
  // textChanged fires for the clear button and for setText() as well as for typing, so the filter
  // follows the field however it is changed.
  connect(m_searchField, &QLineEdit::textChanged, this, [this] { emit searchPhraseChanged(m_searchField->text()); });
  auto* layout = new QHBoxLayout(this);
  // Pushes the controls to the right once the search field has grown to its maximum width.
  layout->addStretch();
  layout->addWidget(m_importButton);
  layout->addWidget(m_createUserButton);
  layout->addWidget(m_searchField, 1);
}

UserTableWidget::UserTableWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_pile = new PileWidget(this);
  layout->addWidget(m_pile);
  m_sorter = new AsyncUserSorter(viewContext, this);
  // Connected after the pile exists, since refresh() uses it. A change that comes before the first
  // resize finds zero columns and leaves the pile empty.
  connect(m_sorter, &AsyncUserSorter::changed, this, [this] { refresh(); });
}

// Does not rebuild by itself: the rows change when the sorter emits changed, so phrase and list
// stay in step.
void UserTableWidget::setSearchPhrase(const QString& phrase) { m_sorter->setSearchPhrase(phrase); }

void UserTableWidget::setNumberOfColumns(int numberOfColumns) {
  // A resize calls this again and again while the window is dragged; without the test each step
  // would rebuild all rows.
  if (numberOfColumns == m_numberOfColumns) return;
  m_numberOfColumns = numberOfColumns;
  refresh();
}

QList<QList<qint64>> UserTableWidget::rowsOfUserIds() const {
  QList<QList<qint64>> rows;
  // Before the first resize there are no columns yet, and so no rows.
  if (m_numberOfColumns <= 0) return rows;
  const QList<qint64>& ids = m_sorter->sortedUserIds();
  // With 7 ids and 3 columns, start takes 0, 3 and 6 and the rows hold 3, 3 and 1 ids, as mid()
  // stops at the end of the list. No ids give no rows.
  for (qsizetype start = 0; start < ids.size(); start += m_numberOfColumns) rows.append(ids.mid(start, m_numberOfColumns));
  return rows;
}

void UserTableWidget::refresh() {
  // The old items go first, as their ids, column count and search phrase are copies fixed at
  // construction and can't be updated.
  m_pile->clear();
  QList<PileWidgetItem*> items;
  for (const QList<qint64>& row : rowsOfUserIds())
    items.append(new UserTableRowItem(row, m_numberOfColumns, m_viewContext, m_sorter->searchPhrase(), m_pile));
  m_pile->appendItems(items);
}

void UserTableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The division rounds down and the bound comes after it. If 200 dip are 200 pixels, a width of
  // 950 gives 4 columns, 150 gives 0 and is raised to 1, and 2500 gives 12 and is cut to 10.
  int columns = width() / DpiInfo(this).dipToLogicalX(kColumnWidthInDip);
  columns = qBound(1, columns, kMaxColumns);
  setNumberOfColumns(columns);
}

UserTableRowItem::UserTableRowItem(const QList<qint64>& userIds, int numberOfColumns, ViewContext* viewContext,
                                   const QString& searchPhrase, PileWidget* pile)
    : PileWidgetItem(pile),
      m_userIds(userIds),
      m_numberOfColumns(numberOfColumns),
      m_viewContext(viewContext),
      m_searchPhrase(searchPhrase) {}

// A rebuild deletes the rows: their widgets go with them.
UserTableRowItem::~UserTableRowItem() { delete m_widget.data(); }

void UserTableRowItem::onViewportEnter() {
  // Entering twice without leaving keeps the existing widget.
  if (m_widget) return;
  m_widget = new UserTableRowWidget(m_userIds, m_numberOfColumns, m_viewContext, m_searchPhrase,
                                    pileWidget()->viewport());
  // A child added to a parent that is already visible stays hidden until it is shown explicitly.
  m_widget->show();
}

// Relies on m_widget becoming null when the widget dies, as a QPointer does: the next enter then
// builds a new widget, and the destructor's delete does nothing.
void UserTableRowItem::onViewportLeave() { delete m_widget.data(); }

UserTableRowWidget::UserTableRowWidget(const QList<qint64>& userIds, int numberOfColumns, ViewContext* viewContext,
                                       const QString& searchPhrase, QWidget* parent)
    : QWidget(parent), m_numberOfColumns(numberOfColumns) {
  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A last row may bring fewer ids than m_numberOfColumns; no filler cards are added for the gap.
  for (const qint64 userId : userIds) {
    auto* card = new UserTableItemWidget(userId, viewContext, this);
    if (!searchPhrase.isEmpty()) card->setTextHighlight(searchPhrase);
    layout->addWidget(card);
  }
}

// Every cell is as wide as a full row's, so a short last row packs to the left.
void UserTableRowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A row 1000 wide with 4 columns gives cells of 250, even if it holds only 2 cards. qMax guards
  // against dividing by zero.
  const int cellWidth = width() / qMax(1, m_numberOfColumns);
  // Direct children only: a deeper search would also find the pictures and labels inside the cards
  // and force them to the cell width.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->setFixedWidth(cellWidth);
}

UserTableItemWidget::UserTableItemWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  const DpiInfo dpi(this);
  // Holds until the row's first resize, as setFixedWidth() there replaces both minimum and
  // maximum.
  setMinimumWidth(dpi.dipToLogicalX(180));
  auto* layout = new QHBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(dpi.dipToLogicalX(4), 0, 0, 0);
  layout->setSpacing(dpi.dipToLogicalX(8));
  // The call reads m_userId and m_viewContext, which the initializer list has already set.
  layout->addWidget(createUserPictureWidget());
  auto* texts = new QVBoxLayout();
  texts->setAlignment(Qt::AlignTop);
  texts->setSpacing(dpi.dipToLogicalY(2));
  m_displayNameLabel = new UserDisplayNameLabel(userId, viewContext, this);
  m_userNameLabel = new UserNameLabel(userId, viewContext, this);
  // Together with the stretch below, this centres the two labels vertically beside the picture.
  texts->addStretch();
  texts->addWidget(m_displayNameLabel);
  texts->addWidget(m_userNameLabel);
  texts->addStretch();
  layout->addLayout(texts);

  auto* clicks = new MouseClickWatcher(this);
  clicks->setAnimationEnabled(true);
  connect(clicks, &MouseClickWatcher::leftButtonClicked, this,
          [this] {
            // Looked up at the moment of the click; without a menu maker the click has no effect.
            if (MenuMaker* menus = m_viewContext->menuMaker()) menus->popupUserMenuPane(m_userId);
          });
  connect(clicks, &MouseClickWatcher::rightButtonClicked, this,
          [this] {
            if (MenuMaker* menus = m_viewContext->menuMaker()) menus->popupUserContextMenu(m_userId);
          });
  EntityAccents::instance(viewContext)->registerAccentedWidget(EntityType::User, userId, this);
}

void UserTableItemWidget::setTextHighlight(const QString& phrase) {
  m_displayNameLabel->setTextHighlight(phrase, Qt::CaseInsensitive);
  m_userNameLabel->setTextHighlight(phrase, Qt::CaseInsensitive);
}

QWidget* UserTableItemWidget::createUserPictureWidget() {
  const DpiInfo dpi(this);
  auto* picture = new StaticUserPictureWidget(m_userId, m_viewContext, this);
  const int margin = dpi.dipToLogicalX(8);
  picture->setImageMargins(QMargins(margin, margin, margin, margin));
  // With the margins of 8 dip on each side, the image itself gets 48 by 48 dip.
  picture->setFixedSize(dpi.dipToLogical(QSize(64, 64)));
  // The layout sits on the picture widget itself, so the marks are drawn over the image and take
  // no room beside it.
  auto* marks = new QVBoxLayout(picture);
  const int markMargin = dpi.dipToLogicalX(4);
  marks->setContentsMargins(markMargin, markMargin, markMargin, markMargin);
  marks->setAlignment(Qt::AlignRight);
  marks->addWidget(new AdminRoleIndicatorWidget(m_userId, m_viewContext, picture), 0, Qt::AlignRight);
  // Pushes the administrator mark to the top right corner and the presence mark to the bottom
  // right one.
  marks->addStretch();
  marks->addWidget(new UserPresenceIndicatorWidget(m_userId, m_viewContext, picture), 0, Qt::AlignRight);
  return picture;
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_ManageUsers.cpp"
