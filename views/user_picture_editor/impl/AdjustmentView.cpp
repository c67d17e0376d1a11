#include "views/user_picture_editor/impl/AdjustmentView.h"

#include <QBoxLayout>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>

#include "look/DpiInfo.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "views/user_picture_editor/impl/AdjustmentData.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"

namespace user_picture_editor_impl {

namespace {

// The model's value of one adjustment, now and in a snapshot; false for an unknown type.
bool adjustmentValues(AdjustmentData::AdjustmentType type, const AdjustmentsModel* model,
                      const AdjustmentsSnapshot& snapshot, int* now, int* before) {
  switch (type) {
    case AdjustmentData::Brightness:
      *now = model->brightness();
      *before = snapshot.brightness;
      return true;
    case AdjustmentData::Contrast:
      *now = model->contrast();
      *before = snapshot.contrast;
      return true;
    case AdjustmentData::Saturation:
      *now = model->saturation();
      *before = snapshot.saturation;
      return true;
    case AdjustmentData::Lightness:
      *now = model->lightness();
      *before = snapshot.lightness;
      return true;
    case AdjustmentData::Hue:
      *now = model->hue();
      *before = snapshot.hue;
      return true;
    case AdjustmentData::Zoom:
      *now = model->zoom();
      *before = snapshot.zoom;
      return true;
    case AdjustmentData::Rotate:
      *now = model->rotateDegree();
      *before = snapshot.rotateDegree;
      return true;
  }
  return false;
}

}  // namespace

AdjustmentView::AdjustmentView(Model* model, AdjustmentData* data, QWidget* parent)
    : QWidget(parent), m_model(model), m_data(data) {
  updateEnabled();
  connect(model, &Model::modelEvent, this, &AdjustmentView::onModelEvent);
}

void AdjustmentView::updateEnabled() { setEnabled(!m_model->pictureModel()->scaledPicture().isNull()); }

void AdjustmentView::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::AdjustmentsChangedModelEvent) {
    const auto& previous = static_cast<const AdjustmentsChangedModelEvent&>(event).previousAdjustments();
    int now = 0;
    int before = 0;
    if (adjustmentValues(m_data->type(), m_model->adjustmentsModel(), previous, &now, &before) && now != before)
      m_data->setValue(now);
  } else if (event.type() == ModelEventType::PictureChangedModelEvent) {
    if (static_cast<const PictureChangedModelEvent&>(event).isNewPicture()) updateEnabled();
  }
}

AdjustmentDefaultView::AdjustmentDefaultView(Model* model, AdjustmentData* data, QWidget* parent)
    : AdjustmentView(model, data, parent) {
  const DpiInfo dpi(this);
  m_iconLabel = new QLabel(this);
  m_slider = new QSlider(Qt::Horizontal, this);
  m_slider->setRange(data->range().first, data->range().second);
  m_slider->setValue(data->value());
  m_slider->setTickInterval(1);
  m_slider->setMinimumWidth(dpi.dipToLogicalX(40));

  m_valueField = new QLineEdit(this);
  m_valueField->setValidator(new QIntValidator(data->range().first, data->range().second, m_valueField));
  m_valueField->setText(QString::number(data->value()));
  m_valueField->setFrame(false);
  m_valueField->setMaxLength(4);
  m_valueField->setAlignment(Qt::AlignCenter);
  m_valueField->setFixedWidth(dpi.dipToLogicalX(48));
  updateClearButton();

  m_suffixLabel = new QLabel(data->suffix(), this);
  const QFontMetrics metrics(font());
  m_suffixLabel->setFixedWidth(std::max(metrics.horizontalAdvance(data->suffix()),
                                        metrics.horizontalAdvance(QStringLiteral("%"))));

  updateIconView();
  connect(MPalette::instance(this), &MPalette::changed, this, &AdjustmentDefaultView::updateIconView);
  connect(data, &AdjustmentData::adjustmentValueChanged, m_slider, &QSlider::setValue);
  connect(m_slider, &QSlider::valueChanged, this, &AdjustmentDefaultView::onSliderValueChanged);
  connect(m_valueField, &QLineEdit::textChanged, this, &AdjustmentDefaultView::onTextValueChanged);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_iconLabel);
  layout->addWidget(m_slider);
  layout->addWidget(m_valueField);
  layout->addWidget(m_suffixLabel);
}

void AdjustmentDefaultView::updateIconView() {
  const MPalette* palette = MPalette::instance(this);
  QColor color = palette->isDark() ? QColor(Qt::white) : palette->text(0);
  if (!isEnabled()) color = palette->text(4);
  QImage icon = m_data->icon().toImage(DpiInfo(this).dipToLogical(QSize(24, 24)), Qt::IgnoreAspectRatio);
  HslFilter(0, 0, 0, color).apply(&icon);
  m_iconLabel->setPixmap(QPixmap::fromImage(icon));
}

void AdjustmentDefaultView::changeEvent(QEvent* event) {
  AdjustmentView::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) updateIconView();
}

void AdjustmentDefaultView::updateClearButton() {
  m_valueField->setClearButtonEnabled(m_data->value() != m_data->defaultValue());
}

void AdjustmentDefaultView::onSliderValueChanged(int value) {
  m_data->setValue(value);
  m_valueField->setText(QString::number(value));
  updateClearButton();
}

void AdjustmentDefaultView::onTextValueChanged(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  m_data->setValue(ok ? value : 0);
}

AdjustmentsDefaultView::AdjustmentsDefaultView(Model* model, const QList<AdjustmentData*>& data, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(DpiInfo(this).dipToLogicalY(24));
  QMargins margins = layout->contentsMargins();
  margins.setRight(0);
  layout->setContentsMargins(margins);
  for (AdjustmentData* item : data) layout->addWidget(new AdjustmentDefaultView(model, item, this));
  layout->addStretch();
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_AdjustmentView.cpp"
