/*
 * Sets up the adjustments from a table and shows them in one of two interchangeable views. A new
 * value in a data object is signalled to the matching setter of AdjustmentsModel, whichever view
 * is in place. The data objects have to exist before the first relayout, since both views are
 * built from that list.
 */
#include "views/user_picture_editor/impl/AdjustmentsView.h"

#include <QBoxLayout>

#include "views/user_picture_editor/impl/AdjustmentData.h"
#include "views/user_picture_editor/impl/AdjustmentView.h"
#include "views/user_picture_editor/impl/AdjustmentsMinifiedView.h"
#include "views/user_picture_editor/impl/Resources.h"
#include "views/user_picture_editor/impl/Texts.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/Model.h"

namespace user_picture_editor_impl {

AdjustmentsView::AdjustmentsView(Model* model, QWidget* parent) : QWidget(parent), m_model(model) {
  createControls();
  relayout();
}

void AdjustmentsView::createControls() {
  const Resources& resources = Resources::globalInstance();
  AdjustmentsModel* adjustments = m_model->adjustmentsModel();
  struct Row {
    AdjustmentData::AdjustmentType type;
    QString name;
    const SvgIcon& icon;
    int defaultValue;
    std::pair<int, int> range;
    QString suffix;
    // A pointer to the model's setter, which lets one loop connect rows that end in different
    // functions.
    void (AdjustmentsModel::*setter)(int);
  };
  // The defaults are the neutral values of AdjustmentsEngine. Zoom starts at its lower bound of
  // 100, so it can enlarge the picture up to 2.5 times but not shrink it.
  const QList<Row> rows = {
      {AdjustmentData::Brightness, Texts::brightness(), resources.brightnessIcon(), 0, {-100, 100}, QString(),
       &AdjustmentsModel::setBrightness},
      {AdjustmentData::Contrast, Texts::contrast(), resources.contrastIcon(), 0, {-100, 100}, QString(),
       &AdjustmentsModel::setContrast},
      {AdjustmentData::Saturation, Texts::saturation(), resources.saturationIcon(), 0, {-100, 100}, QString(),
       &AdjustmentsModel::setSaturation},
      {AdjustmentData::Lightness, Texts::lightness(), resources.lightnessIcon(), 0, {-100, 100}, QString(),
       &AdjustmentsModel::setLightness},
      {AdjustmentData::Hue, Texts::hue(), resources.colorWheelIcon(), 0, {-180, 180}, QString(),
       &AdjustmentsModel::setHue},
      {AdjustmentData::Zoom, Texts::zoom(), resources.zoomIcon(), 100, {100, 250}, QStringLiteral("%"),
       &AdjustmentsModel::setZoom},
      {AdjustmentData::Rotate, Texts::rotate(), resources.rotateIcon(), 0, {-180, 180}, QString(QChar(0x00b0)),
       &AdjustmentsModel::setRotateDegree},
  };
  for (const Row& row : rows) {
    // Owned by this widget and not by the visible view, so deleting that view in relayout leaves
    // the data objects and their connections alive.
    auto* data = new AdjustmentData(row.type, row.name, row.icon, row.defaultValue, row.defaultValue, row.range,
                                    row.suffix, this);
    m_adjustments.append(data);
    // Made before any control exists, so the model hears every value first.
    connect(data, &AdjustmentData::adjustmentValueChanged, adjustments, row.setter);
  }
}

void AdjustmentsView::relayout() {
  // On the first call the pointer is null and the delete does nothing. Later it destroys the old
  // view at once, so relayout must not run from a signal of a control inside that view.
  delete m_view;
  // A widget accepts a new layout only when it has none, so the old one has to go first.
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  if (m_minified)
    m_view = new AdjustmentsMinifiedView(m_model, m_adjustments, this);
  else
    m_view = new AdjustmentsDefaultView(m_model, m_adjustments, this);
  box->addWidget(m_view);
}

void AdjustmentsView::setMinifiedView(bool minified) {
  // Without this test, a repeated call would rebuild the view and collapse an expanded item.
  if (minified == m_minified) return;
  m_minified = minified;
  relayout();
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_AdjustmentsView.cpp"
