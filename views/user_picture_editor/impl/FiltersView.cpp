/*
 * Shows the filter previews as one row of tiles inside a horizontal scroll area. A tile keeps only
 * its filter id: it paints the image that the filters model holds for that id, and a click writes
 * the id back to the model. Redraws are triggered by model events. The view creates the tiles and
 * hands them to an inner widget, which measures and places them without a layout.
 */
#include "views/user_picture_editor/impl/FiltersView.h"

#include <QBoxLayout>
#include <QPainter>
#include <QResizeEvent>

#include "look/DpiInfo.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "views/user_picture_editor/impl/model/Settings.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace user_picture_editor_impl {

namespace filters_strip {

// Places the tiles itself in one row with fixed gaps and margins.
class Wrapper : public QWidget {
 public:
  explicit Wrapper(FiltersView* view) : m_view(view) {}

  QSize calculateSize() const {
    const DpiInfo dpi(this);
    const int gap = dpi.dipToLogicalX(12);
    const int margin = dpi.dipToLogicalX(4);
    const int verticalMargin = dpi.dipToLogicalY(4);
    const QList<FilterWidget*>& tiles = m_view->filterWidgets();
    // Starting one gap short cancels the gap that the loop adds after the last tile. With a margin
    // of 4, a gap of 12 and three tiles of 60 the width goes from -4 to 212, which is 4 + 60 + 12
    // + 60 + 12 + 60 + 4.
    int width = 2 * margin - gap;
    int height = 0;
    for (const FilterWidget* tile : tiles) {
      width += tile->width() + gap;
      height = std::max(height, tile->height());
    }
    if (tiles.isEmpty()) return QSize(width, 0);
    return QSize(width, height + 2 * verticalMargin);
  }

  // Uses the same margins and gap as calculateSize(); if one of them changes here, it has to
  // change there too, or the last tile no longer ends at the margin.
  void relayout() {
    const DpiInfo dpi(this);
    int x = dpi.dipToLogicalX(4);
    const int y = dpi.dipToLogicalY(4);
    const int gap = dpi.dipToLogicalX(12);
    for (FilterWidget* tile : m_view->filterWidgets()) {
      tile->move(x, y);
      x += tile->width() + gap;
    }
  }

  QSize sizeHint() const override { return QSize(QWidget::sizeHint().width(), calculateSize().height()); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    relayout();
    QWidget::resizeEvent(event);
  }

 private:
  FiltersView* m_view;
};

}  // namespace filters_strip

FilterWidget::FilterWidget(Model* model, const FilterId& filterId, QWidget* parent)
    : QWidget(parent), m_model(model), m_filterId(filterId) {
  // The size is fixed from the start because the strip is measured from the tiles' widths and
  // heights before it is shown.
  setFixedSize(model->settings()->filterPreviewSize());
  setCursor(Qt::PointingHandCursor);
  connect(model, &Model::modelEvent, this, &FilterWidget::onModelEvent);
}

void FilterWidget::paintEvent(QPaintEvent*) {
  const FilterModel* filterModel = m_model->filtersModel()->getFilterModelByFilterEnum(m_filterId);
  // Until the model has a preview for this filter the tile paints nothing, not even the selection
  // frame.
  if (filterModel == nullptr || filterModel->image().isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), filterModel->image());
  if (m_model->filtersModel()->currentFilter() != m_filterId) return;
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Dividing by the device pixel ratio keeps the pen 4 device pixels wide on every screen: at a
  // ratio of 2 it is 2 logical units. The line is centred on the tile's edge, so about half of it
  // is clipped away.
  QPen pen(Qt::white, 4.0 / painter.device()->devicePixelRatioF(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect());
}

void FilterWidget::mousePressEvent(QMouseEvent*) { m_model->filtersModel()->setFilter(m_filterId); }

void FilterWidget::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::CurrentFilterChangedModelEvent) {
    // Every tile redraws, since the one that loses the frame has to change as well as the one that
    // gains it.
    update();
  } else if (event.type() == ModelEventType::FilterChangedModelEvent) {
    if (static_cast<const FilterChangedModelEvent&>(event).filterId() == m_filterId) repaint();
  }
}

FiltersView::FiltersView(Model* model, QWidget* parent) : QWidget(parent), m_model(model) {
  for (const FilterId& id : FilterId::all()) m_filterWidgets.append(new FilterWidget(model, id));
  // The tiles must exist by now, because the wrapper takes its size from the list. The model is
  // connected afterwards, as the event handler needs the scroll area that is created here.
  layoutControls();
  connect(model, &Model::modelEvent, this, &FiltersView::onModelEvent);
}

QWidget* FiltersView::wrapper() const { return m_scrollArea->widget(); }

void FiltersView::layoutControls() {
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  auto* wrapper = new filters_strip::Wrapper(this);
  for (FilterWidget* tile : m_filterWidgets) {
    // The tiles were created without a parent; from here on the wrapper owns them. Qt hides a
    // widget when its parent changes, hence the show() that follows.
    tile->setParent(wrapper);
    tile->show();
  }
  wrapper->setFixedSize(wrapper->calculateSize());
  wrapper->relayout();
  m_scrollArea = new MScrollArea(wrapper, this);
  m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  m_scrollArea->setAlignment(Qt::AlignCenter);
  m_scrollArea->setFrameStyle(QFrame::NoFrame);
  auto* scrollBar = new MScrollBar(Qt::Horizontal, m_scrollArea);
  scrollBar->setHandleColor(Qt::white);
  scrollBar->setHandleOpacity(0.45);
  m_scrollArea->setHorizontalScrollBar(scrollBar);
  m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scrollArea->setOvershootPolicy(false, false);
  updateScrollArea();
  box->addWidget(m_scrollArea);
}

void FiltersView::updateScrollArea() {
  const bool hasPicture = !m_model->pictureModel()->scaledPicture().isNull();
  QPalette palette = m_scrollArea->palette();
  palette.setColor(QPalette::All, QPalette::Window, hasPicture ? QColor(0, 0, 0) : QColor(0, 0, 0, 128));
  m_scrollArea->setPalette(palette);
  m_scrollArea->setAutoFillBackground(true);
  // The tiles are hidden as one through their parent, so their own visibility never has to be
  // touched.
  m_scrollArea->widget()->setVisible(hasPicture);
  // An empty band has nothing to scroll to.
  m_scrollArea->setHorizontalScrollBarPolicy(hasPicture ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void FiltersView::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::PictureChangedModelEvent) return;
  // A mere change of the crop area leaves the band as it is, since its look depends only on
  // whether there is a picture.
  if (static_cast<const PictureChangedModelEvent&>(event).isNewPicture()) updateScrollArea();
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_FiltersView.cpp"
