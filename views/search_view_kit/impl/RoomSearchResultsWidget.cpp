/*
 * Shows one room's hit position and steps through that room's hits. It holds no search state: the
 * labels are read afresh from the room's TextMessageSearch when a TextMessageSearchChanged event
 * for the room arrives. A button click writes a new index into that search and then has
 * SearchUtils show the hit, while the label follows through the model event.
 */
#include "views/search_view_kit/RoomSearchResultsWidget.h"

#include <QHBoxLayout>
#include <QPainter>

#include "core/internationalization/TrCommon.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/TextMessageSearch.h"
#include "view_util/ViewContext.h"
#include "views/search_view_kit/impl/SearchUtils.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

using search_view_kit_impl::SearchUtils;

RoomSearchResultsWidget::RoomSearchResultsWidget(ViewContext* viewContext, qint64 roomId, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext), m_roomId(roomId) {
  m_positionLabel = new MLabel(this);
  m_prevButton = new MButton(Glyphs::arrowUp(), this);
  m_nextButton = new MButton(Glyphs::arrowDown(), this);
  auto* layout = new QHBoxLayout(this);
  m_captionLabel = new MLabel(this);
  m_captionLabel->setText(TrCommon::search() + QLatin1Char(':'));
  QFont captionFont = m_captionLabel->font();
  captionFont.setWeight(QFont::Bold);
  m_captionLabel->setFont(captionFont);
  layout->addWidget(m_captionLabel);
  layout->addWidget(m_positionLabel);
  layout->addWidget(m_prevButton);
  layout->addWidget(m_nextButton);
  // The first reading is taken here because model events tell only of later changes; a bar built
  // in the middle of a search starts with the right numbers, and one built without hits starts
  // hidden.
  updateFromModel();
  connect(m_prevButton, &QAbstractButton::clicked, this, [this] { onPrevSearchResultButtonClicked(); });
  connect(m_nextButton, &QAbstractButton::clicked, this, [this] { onNextSearchResultButtonClicked(); });
  connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
}

// The index is 0-based with -1 for no current hit, so adding 1 gives the shown number: index 2 of
// 7 hits reads "3/7", and no search reads "0/0". Visibility depends on the count alone, so a room
// with hits but no current one shows "0/7".
void RoomSearchResultsWidget::updateFromModel() {
  TextMessageSearch* search = SearchUtils::searchOf(m_viewContext, m_roomId);
  const qint64 index = search ? search->currentSearchResultIndex() : -1;
  const qint64 count = search ? search->searchResultsCount() : 0;
  m_positionLabel->setText(QStringLiteral("%1/%2").arg(index + 1).arg(count));
  setVisible(count != 0);
}

void RoomSearchResultsWidget::onModelEvent(const ModelEvent& event) {
  // The type is tested first because the cast is valid only for this kind of event.
  if (event.type() == ModelEventType::TextMessageSearchChanged &&
      static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId == m_roomId)
    updateFromModel();
}

// Index 0 is the newest hit, so the previous, older one has the higher index. Past the oldest it
// wraps inside the room: with 7 hits, index 6 goes to 0.
void RoomSearchResultsWidget::onPrevSearchResultButtonClicked() {
  TextMessageSearch* search = SearchUtils::searchOf(m_viewContext, m_roomId);
  if (!search) return;
  const qint64 index = search->currentSearchResultIndex();
  search->setCurrentSearchResultIndex(index + 1 < search->searchResultsCount() ? index + 1 : 0);
  requestCurrentSearchResultShow();
}

// The mirror of the previous step: the index falls towards the newest hit, and 0 wraps to the
// oldest, which is 6 with 7 hits. An index of -1 takes the same branch.
void RoomSearchResultsWidget::onNextSearchResultButtonClicked() {
  TextMessageSearch* search = SearchUtils::searchOf(m_viewContext, m_roomId);
  if (!search) return;
  const qint64 index = search->currentSearchResultIndex();
  search->setCurrentSearchResultIndex(index > 0 ? index - 1 : search->searchResultsCount() - 1);
  requestCurrentSearchResultShow();
}

void RoomSearchResultsWidget::requestCurrentSearchResultShow() const {
  SearchUtils::showCurrentSearchResult(m_viewContext, m_roomId);
}

void RoomSearchResultsWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(rect(), palette->bg(palette->isDark() ? 2 : 0));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), &painter);
}
