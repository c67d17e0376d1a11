/*
 * Coordinates the page list, the page view and the optional carousel, and decides when pages are
 * loaded, saved or left. A page's change signal either saves at once or sets this widget's
 * modified flag, which drives the Apply and Revert buttons and the star in the title. Leaving a
 * page by tab, carousel or Escape goes through checkUnsavedChanges(), which refuses immediately
 * and leaves the rest to onUnsavedDialogDone(). The width decides whether the list and the view
 * sit side by side or inside the carousel; the same two widgets move between both layouts.
 */
#include "options_widget/impl/options_widget/OptionsWidgetImpl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "look/DpiInfo.h"
#include "options_widget/OptionsPage.h"
#include "options_widget/impl/options_widget/UnsavedChangesBox.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBar.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBarScrollArea.h"
#include "options_widget/impl/options_widget/options_view/OptionsPageView.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/carousel_widget/CarouselWidgetTitleBar.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetFrame.h"
#include "widgets/tool_widget/ToolWidgetTitleBar.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace options_widget_impl {

namespace {

constexpr int kCarouselModeMaxWidthInDip = 480;
constexpr int kOptionsWidgetSizeHintMarginInDip = 16;

}  // namespace

OptionsWidgetImpl::OptionsWidgetImpl(Profile* profile, QWidget* parent)
    : QWidget(parent),
      m_profile(profile),
      m_tabList(new OptionsPageTabBarScrollArea(this)),
      m_pageView(new OptionsPageView(this)) {
  m_pageView->hide();
  connect(m_tabList->tabBar(), &OptionsPageTabBar::changeCurrentTabPermissionRequested, this,
          &OptionsWidgetImpl::onChangeCurrentTabPermissionRequested);
  connect(m_tabList->tabBar(), &OptionsPageTabBar::currentTabChanged, this, &OptionsWidgetImpl::onCurrentTabChanged);
  connect(m_pageView, &OptionsPageView::okButtonClicked, this, &OptionsWidgetImpl::onOkButtonClicked);
  // Cancel closes this inner widget directly. The question about unsaved changes belongs to the
  // close of the outer window or of the carousel, so here pending edits are dropped without
  // asking.
  connect(m_pageView, &OptionsPageView::cancelButtonClicked, this, &QWidget::close);
  connect(m_pageView, &OptionsPageView::applyButtonClicked, this, &OptionsWidgetImpl::apply);
  connect(m_pageView, &OptionsPageView::revertButtonClicked, this, &OptionsWidgetImpl::load);

  adjustButtons();
  relayoutControls();

  ApplicationConfig* config = ApplicationConfig::global();
  connect(config, &ApplicationConfig::configUpdated, this, &OptionsWidgetImpl::load);
  connect(config, &ApplicationConfig::profileDeleted, this, &OptionsWidgetImpl::onProfileDeleted);

  setAutoFillBackground(true);
  // An explicit minimum takes precedence over minimumSizeHint() in a layout, so the widget can
  // become narrow enough for carousel mode.
  setMinimumSize(1, 1);
  // Pages are added after construction, so a direct call would find none to load. With this object
  // as context, the call is dropped if the widget is gone by then.
  QTimer::singleShot(0, this, &OptionsWidgetImpl::load);
}

OptionsWidgetImpl::~OptionsWidgetImpl() = default;

void OptionsWidgetImpl::addOptionsPage(OptionsPage* page) {
  m_tabList->addTab(page);
  m_pageView->addOptionsPage(page);
  connect(page, &OptionsPage::hasUnsavedChangesToggled, this, &OptionsWidgetImpl::onHasUnsavedChangesToggled);
  adjustButtons();
}

void OptionsWidgetImpl::addTitleText(const QString& text) { m_tabList->addTitleText(text); }

void OptionsWidgetImpl::setCurrentOptionsPage(const QString& name) { m_tabList->setCurrentOptionsPage(name); }

QList<OptionsPage*> OptionsWidgetImpl::optionsPagesWithUnsavedChanges() const {
  return m_pageView->optionsPagesWithUnsavedChanges();
}

// False for null. Pages with a policy other than these two wait for OK, Apply or the
// unsaved-changes box.
bool OptionsWidgetImpl::isAutoApplyEnabled(OptionsPage* page) const {
  return page && (page->autoSavePolicy() == OptionsPage::DefaultPolicy ||
                  page->autoSavePolicy() == OptionsPage::AutoSave);
}

void OptionsWidgetImpl::adjustButtons() {
  OptionsPage* page = m_pageView->currentOptionsPage();
  m_pageView->setButtonsVisible(!page || !isAutoApplyEnabled(page));
  // The modified flag covers the whole window, so an edit on another page enables these buttons as
  // well.
  m_pageView->setApplyAndRevertButtonsEnabled(isWindowModified());
}

void OptionsWidgetImpl::load() {
  const QList<OptionsPage*> pages = m_pageView->optionsPages();
  for (OptionsPage* page : pages) {
    // The two calls around load() keep the page from taking its own filling of controls for edits,
    // and clear its unsaved mark afterwards.
    page->onBeforeLoad();
    page->load();
    page->onAfterLoad();
  }
  // Cleared after the loop, because a page that loses its mark emits its change signal, and the
  // handler for that can set the flag.
  if (isWindowModified()) {
    setWindowModified(false);
    updateWindowTitle();
  }
  m_pageView->adjustOptionsPagesControls();
  adjustButtons();
  // Needed even if the flag was clear, since a settings update may have brought a new profile
  // name.
  updateWindowTitle();
}

void OptionsWidgetImpl::apply() {
  const QList<OptionsPage*> pages = m_pageView->optionsPages();
  for (OptionsPage* page : pages) {
    // onAfterSave() emits the change signal, which can start a nested apply(). With A and B
    // changed and an automatic page shown, saving A leads to a nested call that saves B; this test
    // then makes the outer loop skip B instead of saving it twice.
    if (!page->hasUnsavedChanges()) continue;
    page->save();
    page->onAfterSave();
  }
  if (isWindowModified()) {
    setWindowModified(false);
    updateWindowTitle();
  }
  adjustButtons();
}

// Runs when a mark is set and when it is cleared. The policy of the page shown decides, whichever
// page sent the signal, and apply() then saves every changed page.
void OptionsWidgetImpl::onHasUnsavedChangesToggled() {
  OptionsPage* page = m_pageView->currentOptionsPage();
  if (!page) {
    qCritical() << "optionsPage == nullptr";
    return;
  }
  if (isAutoApplyEnabled(page)) {
    apply();
  } else if (!isWindowModified()) {
    setWindowModified(true);
    updateWindowTitle();
  }
  adjustButtons();
}

OptionsPage* OptionsWidgetImpl::pageBeingLeft() const {
  // Without a selected tab the window shows its first page, which can hold edits as well.
  OptionsPage* page = m_tabList->currentOptionsPage();
  return page ? page : m_pageView->currentOptionsPage();
}

// Only the page being left is tested, while the box lists all changed pages. False means "not
// now": the caller must give up its action, and dismissing the box changes nothing.
bool OptionsWidgetImpl::checkUnsavedChanges() {
  OptionsPage* page = pageBeingLeft();
  if (!page || !page->hasUnsavedChanges()) return true;
  auto* box = new UnsavedChangesBox(this);
  connect(box, &UnsavedChangesBox::done, this, &OptionsWidgetImpl::onUnsavedDialogDone);
  box->popup();
  return false;
}

void OptionsWidgetImpl::onUnsavedDialogDone(bool isSaveRequested) {
  if (isSaveRequested) {
    apply();
  } else {
    // Don't Save reloads every page, so edits on all of them are discarded, not just those on the
    // current page.
    load();
  }
  // Comes after the marks are cleared, so that a leave request from the carousel finds nothing
  // unsaved and opens no second box. Side by side, nothing here repeats the refused tab change.
  if (m_carousel) m_carousel->slideBackward();
}

void OptionsWidgetImpl::onChangeCurrentTabPermissionRequested(bool* allowChange) {
  *allowChange = checkUnsavedChanges();
}

void OptionsWidgetImpl::onCurrentTabChanged(const QString& optionsPageName) {
  // The page has to change first, because the buttons and the title are both worked out from the
  // page shown.
  m_pageView->setCurrentOptionsPage(optionsPageName);
  if (m_carousel) m_carousel->slideForward();
  adjustButtons();
  updateWindowTitle();
}

void OptionsWidgetImpl::onOkButtonClicked() {
  if (isWindowModified()) apply();
  close();
}

void OptionsWidgetImpl::onProfileDeleted(Profile* deletedProfile) {
  if (deletedProfile != m_profile) return;
  // Cleared before closing, so that the title and the pages' profile() no longer reach the deleted
  // profile in the time until this widget is gone.
  m_profile = nullptr;
  close();
}

void OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent(bool* allow) { *allow = checkUnsavedChanges(); }

void OptionsWidgetImpl::updateWindowTitle() {
  QString title;
  if (isWindowModified()) title += QStringLiteral("* ");
  OptionsPage* page = m_pageView->currentOptionsPage();
  // relayoutControls() adds the list as the first slide, so a slide with nothing before it is the
  // list, and the title then uses the general options text. For a changed page "Fonts" of profile
  // "Work" in application "App" the result is "* Fonts - Work - App".
  const bool showsPageList = m_carousel && !m_carousel->previousWidget();
  title += page && !showsPageList ? page->title() : TrCommon::options();
  if (m_profile) title += QStringLiteral(" - ") + m_profile->profileName();
  title += QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
  setWindowTitle(title);
  if (m_carousel) m_carousel->setWindowTitle(title);
}

void OptionsWidgetImpl::relayoutControls() {
  // A widget accepts a new layout only once the old one is gone. Deleting the layout leaves the
  // widgets it arranged alive.
  delete layout();
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  if (m_carousel) {
    m_carousel->addWidget(m_tabList);
    m_carousel->addWidget(m_pageView);
    box->addWidget(m_carousel);
    // The carousel shows one of the two at a time.
    m_carousel->show();
    return;
  }
  box->setSpacing(0);
  box->addWidget(m_tabList, 0, Qt::AlignLeft);
  box->addWidget(m_pageView, 0);
  m_tabList->show();
  m_pageView->show();
}

void OptionsWidgetImpl::setCarouselModeEnabled(bool enabled) {
  if (enabled == (m_carousel != nullptr) || m_isSwitchingCarouselMode) return;
  // Moving the list and the page between the carousel and this widget resizes this widget; those
  // resizes must not start another switch half-way through this one.
  m_isSwitchingCarouselMode = true;
  if (enabled) {
    enterCarouselMode();
  } else {
    leaveCarouselMode();
  }
  // The carousel pointer is already settled here; relayoutControls() and updateWindowTitle() both
  // choose by it.
  adjustButtons();
  relayoutControls();
  updateWindowTitle();
  m_isSwitchingCarouselMode = false;
}

void OptionsWidgetImpl::enterCarouselMode() {
  m_tabList->tabBar()->setCurrentTabHighlightEnabled(false);
  m_carousel = new CarouselWidget(this);
  // Lets eventFilter() see the carousel's own Close event.
  m_carousel->installEventFilter(this);
  auto* titleBar = new CarouselWidgetTitleBar(m_carousel);
  titleBar->setSlideForwardButtonVisible(false);
  m_carousel->setTitleBar(titleBar);
  // The carousel brings its own title bar, so the one of the surrounding frame would be a second.
  setHostTitleBarVisible(false);
  connect(m_carousel, &CarouselWidget::leaveCurrentEvent, this, &OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent);
  connect(m_carousel, &CarouselWidget::currentChanged, this, &OptionsWidgetImpl::updateWindowTitle);
  connect(this, &QWidget::windowTitleChanged, m_carousel, &QWidget::setWindowTitle);
}

void OptionsWidgetImpl::leaveCarouselMode() {
  // The list and the view must leave the carousel before it is deleted, or it would delete them as
  // its children. setParent() also hides them; relayoutControls() shows them again.
  m_tabList->setParent(this);
  m_tabList->tabBar()->setCurrentTabHighlightEnabled(true);
  m_pageView->setParent(this);
  delete m_carousel;
  m_carousel = nullptr;
  setHostTitleBarVisible(true);
}

// Changes the nearest enclosing tool widget frame only, and does nothing when there is none.
void OptionsWidgetImpl::setHostTitleBarVisible(bool visible) {
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* frame = qobject_cast<ToolWidgetFrame*>(ancestor)) {
      frame->titleBar()->setVisible(visible);
      return;
    }
  }
}

bool OptionsWidgetImpl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_carousel && event->type() == QEvent::Close) {
    // With nothing unsaved the close goes on and this widget is deleted, which takes the outer
    // window along. Otherwise the event is ignored and swallowed, so the carousel stays open
    // behind the box.
    if (checkUnsavedChanges()) {
      deleteLater();
      return false;
    }
    event->ignore();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QSize OptionsWidgetImpl::sizeHint() const {
  const QSize pages = m_pageView->sizeHint();
  const QSize list = m_tabList->sizeHint();
  const int margin = DpiInfo(this).dipToLogicalY(kOptionsWidgetSizeHintMarginInDip);
  // The height follows the list alone, as pages scroll. With pages 500 by 400, a list 150 by 300
  // and a margin of 16, this gives 666 by 316.
  return QSize(pages.width() + list.width() + margin, list.height() + margin);
}

QSize OptionsWidgetImpl::minimumSizeHint() const {
  const QSize pages = m_pageView->sizeHint();
  const QSize list = m_tabList->sizeHint();
  const int margin = DpiInfo(this).dipToLogicalY(kOptionsWidgetSizeHintMarginInDip);
  // Only the wider of the two has to fit, as in the carousel: the same numbers give 516 by 316.
  return QSize(qMax(pages.width(), list.width()) + margin, list.height() + margin);
}

void OptionsWidgetImpl::keyPressEvent(QKeyEvent* event) {
  // An accepted Escape stops here, so no parent can act on it while the box is open. With nothing
  // unsaved it takes the normal way up.
  if (event->key() == Qt::Key_Escape && !checkUnsavedChanges()) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void OptionsWidgetImpl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The limit is exclusive: at a scale of one, a width of 479 uses the carousel and 480 the
  // side-by-side layout.
  setCarouselModeEnabled(width() < DpiInfo(this).dipToLogicalX(kCarouselModeMaxWidthInDip));
}

bool OptionsWidgetImpl::focusNextPrevChild(bool next) {
  QWidget* from = QApplication::focusWidget();
  if (!from) return true;
  OptionsPage* page = m_pageView->currentOptionsPage();
  const auto isInside = [](const QWidget* container, const QWidget* widget) {
    return widget == container || container->isAncestorOf(widget);
  };
  // Bounded: the chain of candidates returns to its start at the latest after every widget.
  const int bound = int(findChildren<QWidget*>().size()) + 1;
  QWidget* candidate = from;
  QWidget* taken = nullptr;
  for (int step = 0; step < bound && !taken; ++step) {
    candidate = WidgetUtil::nextFocusWidget(this, candidate, next, true);
    if (!candidate) break;
    const bool isFrame = isInside(m_pageView, candidate) || isInside(m_tabList, candidate);
    // Tab stops inside the current page or outside both the list and the view, and skips the tabs
    // and the view's own buttons. Coming back to the start ends the search when there is no other
    // stop.
    if ((page && page->isAncestorOf(candidate)) || !isFrame || candidate == from) taken = candidate;
  }
  if (taken) taken->setFocus(Qt::TabFocusReason);
  // True even when focus did not move, which tells Qt that the key has been dealt with.
  return true;
}

}  // namespace options_widget_impl

#include "options_widget/impl/options_widget/moc_OptionsWidgetImpl.cpp"
