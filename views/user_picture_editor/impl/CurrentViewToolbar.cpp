/*
 * Holds the choice between two views in the checked state of its buttons, with no field beside it.
 * A click is passed on as currentViewChanged, and the receiver then asks currentView() for the
 * result. Model events switch the buttons on or off with the picture, and losing the picture
 * returns the choice to the adjustments.
 */
#include "views/user_picture_editor/impl/CurrentViewToolbar.h"

#include <QBoxLayout>
#include <QButtonGroup>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/user_picture_editor/impl/Resources.h"
#include "views/user_picture_editor/impl/TabBarLikeButtonStyle.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "widgets/mbutton/MButton.h"

namespace user_picture_editor_impl {

CurrentViewToolbar::CurrentViewToolbar(Model* model, QWidget* parent) : QWidget(parent), m_model(model) {
  setAutoFillBackground(true);
  const Resources& resources = Resources::globalInstance();
  // Fixed English words, as on the tabs of other editors.
  m_adjustButton = new MButton(resources.adjustIcon(), QStringLiteral("Adjust"), this);
  m_filterButton = new MButton(resources.filtersIcon(), QStringLiteral("Filter"), this);
  for (MButton* button : {m_adjustButton, m_filterButton}) {
    button->setCheckable(true);
    // Auto-exclusive buttons of one parent uncheck each other, and a click cannot uncheck the
    // active one. With one checked below, exactly one stays checked.
    button->setAutoExclusive(true);
    button->setStyle(TabBarLikeButtonStyle::global());
  }
  m_adjustButton->setChecked(true);

  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(16));
  layout->addWidget(m_adjustButton);
  layout->addWidget(m_filterButton);
  layout->addStretch();

  onPaletteChanged();
  connect(MPalette::instance(this), &MPalette::changed, this, &CurrentViewToolbar::onPaletteChanged);
  // Sets the first state by hand, since no model event may have come yet.
  updateEnabled();

  auto* group = new QButtonGroup(this);
  group->addButton(m_adjustButton);
  group->addButton(m_filterButton);
  // A signal is connected straight to a signal, and the clicked button is dropped as an argument.
  // buttonClicked does not react to setChecked.
  connect(group, &QButtonGroup::buttonClicked, this, &CurrentViewToolbar::currentViewChanged);
  connect(model, &Model::modelEvent, this, &CurrentViewToolbar::onModelEvent);
}

int CurrentViewToolbar::currentView() const { return m_filterButton->isChecked() ? 1 : 0; }

void CurrentViewToolbar::updateEnabled() {
  const bool hasPicture = !m_model->pictureModel()->scaledPicture().isNull();
  m_adjustButton->setEnabled(hasPicture);
  m_filterButton->setEnabled(hasPicture);
}

void CurrentViewToolbar::onModelEvent(const ModelEvent& event) {
  // The type has to be tested before the cast below, which does no check of its own.
  if (event.type() != ModelEventType::PictureChangedModelEvent) return;
  if (!static_cast<const PictureChangedModelEvent&>(event).isNewPicture()) return;
  if (m_model->pictureModel()->scaledPicture().isNull()) {
    m_adjustButton->setChecked(true);
    // Emitted by hand because setChecked in code causes no buttonClicked; without it the filters
    // would stay on view after the picture is gone.
    emit currentViewChanged();
  }
  updateEnabled();
}

void CurrentViewToolbar::onPaletteChanged() {
  const MPalette* palette = MPalette::instance(this);
  // Works on a copy of the current palette, so the roles other than Window keep their colours.
  QPalette qpalette = this->palette();
  qpalette.setColor(QPalette::All, QPalette::Window, palette->isDark() ? palette->bg(3) : palette->bg(0));
  setPalette(qpalette);
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_CurrentViewToolbar.cpp"
