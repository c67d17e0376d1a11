#include "views/search_view_kit/impl/SearchWidgetImpl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "core/time/GreenTimer.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "view_util/ViewContext.h"
#include "views/search_view_kit/impl/SearchConfig.h"
#include "views/search_view_kit/impl/SearchHelper.h"
#include "views/search_view_kit/impl/SearchOptionsWidget.h"
#include "views/search_view_kit/impl/SearchTextLineEdit.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

SearchWidget* SearchWidget::createImpl(ViewContext* viewContext, QWidget* parent) {
  return new search_view_kit_impl::SearchWidgetImpl(viewContext, parent);
}

namespace search_view_kit_impl {

SearchWidgetImpl::SearchWidgetImpl(ViewContext* viewContext, QWidget* parent)
    : SearchWidget(parent), m_viewContext(viewContext) {
  m_searchHelper = new SearchHelper(viewContext, this);
  m_lineEdit = new SearchTextLineEdit(this);
  m_prevButton = new MButton(Glyphs::arrowUp(), this);
  m_nextButton = new MButton(Glyphs::arrowDown(), this);
  m_optionsWidget = new SearchOptionsWidget(viewContext, this);
  m_timer = new GreenTimer(this);
  ApplicationConfig::global()->registerProfileConfigSection(SearchConfig());

  setFocusProxy(m_lineEdit);
  // Qt's line edit accepts every key release, so Escape would never reach the bar from there.
  m_lineEdit->installEventFilter(this);
  for (MButton* button : {m_prevButton, m_nextButton}) {
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyle(MButtonStyleLight::global());
  }
  // Before the connections: opening the bar shows the last phrase without searching it.
  loadConfig();

  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalX(2), dpi.dipToLogicalY(2), dpi.dipToLogicalX(2), dpi.dipToLogicalY(2));
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_lineEdit);
  row->addWidget(m_prevButton);
  row->addWidget(m_nextButton);
  layout->addLayout(row);
  layout->addWidget(m_optionsWidget);
  m_timer->setSingleShot(true);

  connect(m_optionsWidget, &SearchOptionsWidget::optionsChanged, m_timer, [this] { m_timer->start(); });
  connect(m_lineEdit, &QLineEdit::textChanged, this, [this](const QString& text) { onSearchTextChanged(text); });
  connect(m_prevButton, &QAbstractButton::clicked, m_searchHelper, &SearchHelper::findPrev);
  connect(m_nextButton, &QAbstractButton::clicked, m_searchHelper, &SearchHelper::findNext);
  connect(m_lineEdit, &QLineEdit::returnPressed, this, [this] {
    requestSearch();
    saveConfig();
  });
  connect(m_timer, &GreenTimer::timeout, this, [this] {
    requestSearch();
    saveConfig();
  });
  connect(m_searchHelper, &SearchHelper::searchResultsChanged, this, [this] { onSearchResultsChanged(); });
}

SearchWidgetImpl::~SearchWidgetImpl() {
  // The helper ends the search while the bar's children still exist.
  delete m_searchHelper;
  m_searchHelper = nullptr;
}

void SearchWidgetImpl::loadConfig() { m_lineEdit->setText(SearchConfig::getFrom(m_viewContext->profile()).m_searchPhrase); }

void SearchWidgetImpl::saveConfig() {
  SearchConfig config = SearchConfig::getFrom(m_viewContext->profile());
  config.m_searchPhrase = m_lineEdit->text().trimmed();
  config.saveTo(m_viewContext->profile());
}

void SearchWidgetImpl::requestSearch() {
  m_timer->stop();
  m_searchHelper->requestSearch(m_lineEdit->text().trimmed(), m_optionsWidget->isSearchSpecifiedRooms(),
                                m_optionsWidget->searchRoomIds());
  updateProcessingAnimation();
}

void SearchWidgetImpl::updateProcessingAnimation() {
  m_lineEdit->setProcessingAnimationVisible(m_searchHelper->isProcessing());
}

void SearchWidgetImpl::onSearchTextChanged(const QString& text) {
  if (text.isEmpty()) {
    m_timer->start(0);
  } else if (text.size() <= 2) {
    m_timer->stop();
  } else {
    m_timer->start(kTypingDelayMillis);
  }
}

void SearchWidgetImpl::onSearchResultsChanged() {
  if (!m_searchHelper) return;
  m_lineEdit->setCurrentMatchInfo(m_searchHelper->currentSearchResultIndex(), m_searchHelper->searchResultsCount());
  updateProcessingAnimation();
}

void SearchWidgetImpl::showEvent(QShowEvent* event) {
  SearchWidget::showEvent(event);
  m_lineEdit->setFocus(Qt::OtherFocusReason);
}

bool SearchWidgetImpl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_lineEdit && event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
    keyReleaseEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return SearchWidget::eventFilter(watched, event);
}

void SearchWidgetImpl::keyReleaseEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    deleteLater();
    event->accept();
    return;
  }
  SearchWidget::keyReleaseEvent(event);
}

}  // namespace search_view_kit_impl
