/*
 * Creates the views up front and moves the same objects between two layouts, so they keep their
 * state. A resize that crosses the remembered width builds the wide layout, measures it and
 * replaces it with the narrow one if it does not fit. In the narrow layout the tool bar's choice
 * decides which of two views is visible.
 */
#include "views/user_picture_editor/impl/CentralWidget.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include "views/user_picture_editor/impl/ActionsView.h"
#include "views/user_picture_editor/impl/AdjustmentsView.h"
#include "views/user_picture_editor/impl/CurrentViewToolbar.h"
#include "views/user_picture_editor/impl/FiltersView.h"
#include "views/user_picture_editor/impl/PictureView.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "widgets/error_banner/ErrorBanner.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace user_picture_editor_impl {

CentralWidget::CentralWidget(UserPictureEditorNeeds* needs, Model* model, QWidget* parent) : QWidget(parent) {
  m_pictureView = new PictureView(model, this);
  m_adjustmentsView = new AdjustmentsView(model, this);
  m_filtersView = new FiltersView(model, this);
  m_toolbar = new CurrentViewToolbar(model, this);
  m_actionsView = new ActionsView(needs, model, this);
  // Starts with an empty content widget, which relayout1 fills with the adjustments and the
  // filters.
  m_scrollArea = new MScrollArea(new QWidget(this), this);
  m_scrollArea->setFrameStyle(QFrame::NoFrame);
  m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_errorBanner = new ErrorBanner(this);
  connect(m_toolbar, &CurrentViewToolbar::currentViewChanged, this, &CentralWidget::onCurrentViewChanged);
  connect(model, &Model::outsidePictureRejected, m_errorBanner, &ErrorBanner::setText);
  // An empty text takes back the last refusal. Picture changes that are not a new picture leave
  // the message standing.
  connect(model, &Model::modelEvent, m_errorBanner, [this](const ModelEvent& event) {
    if (event.type() == ModelEventType::PictureChangedModelEvent &&
        static_cast<const PictureChangedModelEvent&>(event).isNewPicture())
      m_errorBanner->setText(QString());
  });
}

void CentralWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_rememberedWidth > 0) {
    // With a remembered width of 900, going from 1000 to 950 changes nothing, while 950 to 880
    // rebuilds. Exactly 900 still counts as wide.
    const bool wasBelow = event->oldSize().width() < m_rememberedWidth;
    const bool isBelow = event->size().width() < m_rememberedWidth;
    if (wasBelow == isBelow) return;
  }
  // The wide layout comes first even in a narrow window, because sizeHint() reports its width only
  // while it is installed.
  relayout1();
  m_rememberedWidth = sizeHint().width();
  if (width() < m_rememberedWidth) relayout2();
}

void CentralWidget::relayout1() {
  // Deleting a layout leaves its widgets alive as children, ready to be placed again, and frees
  // this widget to take a new layout.
  delete layout();
  m_scrollArea->show();
  auto* box = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_pictureView);
  row->addWidget(m_scrollArea);
  box->addLayout(row);
  box->addWidget(m_errorBanner);
  box->addStretch();
  box->addWidget(m_actionsView);

  QWidget* content = m_scrollArea->widget();
  delete content->layout();
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  // setParent hides a widget, even if the parent stays the same, so show() has to follow.
  m_adjustmentsView->setParent(content);
  m_adjustmentsView->setMinifiedView(false);
  m_adjustmentsView->show();
  m_filtersView->setParent(content);
  m_filtersView->show();
  column->addWidget(m_adjustmentsView);
  column->addWidget(m_filtersView);

  m_toolbar->hide();
  m_isWideLayout = true;
  show();
}

void CentralWidget::relayout2() {
  delete layout();
  m_scrollArea->hide();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->addWidget(m_pictureView);
  m_adjustmentsView->setMinifiedView(true);
  // Adding the view to this box also takes it out of the scroll area's content and makes it a
  // child of this widget again.
  box->addWidget(m_adjustmentsView);
  box->addWidget(m_filtersView);
  m_toolbar->show();
  box->addWidget(m_toolbar);
  box->addStretch();
  box->addWidget(m_errorBanner);
  box->addWidget(m_actionsView);
  m_isWideLayout = false;
  // Both views now sit in the box; this hides the one that is not chosen.
  onCurrentViewChanged();
}

void CentralWidget::onCurrentViewChanged() {
  const int view = m_toolbar->currentView();
  if (view == 0) {
    m_adjustmentsView->show();
    m_filtersView->hide();
  } else if (view == 1) {
    m_filtersView->show();
    m_adjustmentsView->hide();
  }
}

}  // namespace user_picture_editor_impl
