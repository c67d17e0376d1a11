#include "views/options_dialog/impl/MyPresenceStatusOptionsPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/PageLayout.h"
#include "views/options_dialog/impl/Resources.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace options_dialog_impl {

LivePresenceSettingsWidget::LivePresenceSettingsWidget(Profile* profile, QWidget* parent)
    : MGroupBox(Msg::livePresence(), parent), m_profile(profile) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  createControls();
  layoutWidgets();
  connectControls();
}

LivePresenceSettingsWidget::~LivePresenceSettingsWidget() = default;

void LivePresenceSettingsWidget::createControls() {
  m_cameraShotsCheckBox = new MCheckBox(Msg::usePeriodicCameraShots(), this);
  m_intervalLabel = new MLabel(Msg::takeNewCameraShotEvery(), this);
  m_intervalSpinBox = new MSpinBox(this);
  m_intervalSpinBox->setRange(MyPresenceStatusConfig::MinTakeNewCameraShotIntervalInSeconds,
                              MyPresenceStatusConfig::MaxTakeNewCameraShotIntervalInSeconds);
  m_secondsLabel = new MLabel(Msg::seconds(), this);
  m_resolutionLabel = new MLabel(this);
  m_resolutionSlider = new QSlider(Qt::Horizontal, this);
  m_resolutionSlider->setRange(MyPresenceStatusConfig::MinCameraShotResolution,
                               MyPresenceStatusConfig::MaxCameraShotResolution);
  m_resolutionSpinBox = new MSpinBox(this);
  m_resolutionSpinBox->setRange(MyPresenceStatusConfig::MinCameraShotResolution,
                                MyPresenceStatusConfig::MaxCameraShotResolution);
}

void LivePresenceSettingsWidget::connectControls() {
  connect(m_cameraShotsCheckBox, &MCheckBox::toggled, this,
          &LivePresenceSettingsWidget::onUsePeriodicCameraShotsForMyUserPictureCheckBoxToggled);
  connect(m_intervalSpinBox, &MSpinBox::valueChanged, this, &LivePresenceSettingsWidget::changed);
  connect(m_resolutionSlider, &QSlider::valueChanged, this, &LivePresenceSettingsWidget::onCameraShotResolutionChanged);
  connect(m_resolutionSpinBox, &MSpinBox::valueChanged, this,
          &LivePresenceSettingsWidget::onCameraShotResolutionChanged);
}

void LivePresenceSettingsWidget::layoutArrangement(bool narrow) {
  delete layout();
  const DpiInfo dpi(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(dpi.dipToLogical(QMargins(0, 4, 4, 4)));
  column->setSpacing(dpi.dipToLogicalY(5));
  column->addWidget(m_cameraShotsCheckBox);
  auto* intervalRow = new QHBoxLayout();
  if (narrow) {
    column->addWidget(m_intervalLabel);
  } else {
    intervalRow->addWidget(m_intervalLabel);
  }
  intervalRow->addWidget(m_intervalSpinBox);
  intervalRow->addWidget(m_secondsLabel);
  intervalRow->addStretch();
  column->addLayout(intervalRow);
  auto* resolutionBlock = new QVBoxLayout();
  resolutionBlock->addWidget(m_resolutionLabel);
  auto* resolutionRow = new QHBoxLayout();
  resolutionRow->addWidget(m_resolutionSpinBox, 0);
  resolutionRow->addWidget(m_resolutionSlider, 1);
  resolutionBlock->addLayout(resolutionRow);
  column->addLayout(resolutionBlock);
  column->addStretch();
  m_isNarrowLayout = narrow;
}

void LivePresenceSettingsWidget::layoutNarrow() { layoutArrangement(true); }

void LivePresenceSettingsWidget::layoutWide() { layoutArrangement(false); }

void LivePresenceSettingsWidget::layoutWidgets() {
  if (!m_sizeHint.isValid() || width() >= m_sizeHint.width()) {
    layoutWide();
  } else {
    layoutNarrow();
  }
}

void LivePresenceSettingsWidget::updateSizeHints() {
  layoutNarrow();
  m_minimumSizeHint = layout()->totalMinimumSize();
  layoutWide();
  m_sizeHint = layout()->totalSizeHint();
  layoutWidgets();
}

QSize LivePresenceSettingsWidget::sizeHint() const {
  if (!m_sizeHint.isValid()) const_cast<LivePresenceSettingsWidget*>(this)->updateSizeHints();
  return m_sizeHint;
}

QSize LivePresenceSettingsWidget::minimumSizeHint() const {
  if (!m_minimumSizeHint.isValid()) const_cast<LivePresenceSettingsWidget*>(this)->updateSizeHints();
  return m_minimumSizeHint;
}

void LivePresenceSettingsWidget::changeEvent(QEvent* event) {
  MGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    m_sizeHint = QSize(-1, -1);
    m_minimumSizeHint = QSize(-1, -1);
  }
}

void LivePresenceSettingsWidget::resizeEvent(QResizeEvent* event) {
  MGroupBox::resizeEvent(event);
  const int wideWidth = m_sizeHint.width();
  const bool sidesDiffer = (event->oldSize().width() < wideWidth) != (event->size().width() < wideWidth);
  if (!m_sizeHint.isValid() || sidesDiffer) layoutWidgets();
}

void LivePresenceSettingsWidget::setCameraControlsEnabled(bool enabled) {
  for (QWidget* control : {static_cast<QWidget*>(m_intervalLabel), static_cast<QWidget*>(m_intervalSpinBox),
                           static_cast<QWidget*>(m_secondsLabel), static_cast<QWidget*>(m_resolutionLabel),
                           static_cast<QWidget*>(m_resolutionSlider), static_cast<QWidget*>(m_resolutionSpinBox)}) {
    control->setEnabled(enabled);
  }
}

void LivePresenceSettingsWidget::onUsePeriodicCameraShotsForMyUserPictureCheckBoxToggled(bool on) {
  setCameraControlsEnabled(on);
  emit changed();
}

void LivePresenceSettingsWidget::onCameraShotResolutionChanged(int value) {
  const QString side = QString::number(value);
  m_resolutionLabel->setText(Msg::cameraShotResolution() + QStringLiteral(" [") + side + QLatin1Char('x') + side +
                             QLatin1Char(']'));
  m_resolutionSlider->setValue(value);
  m_resolutionSpinBox->setValue(value);
  emit changed();
}

void LivePresenceSettingsWidget::loadFrom(const MyPresenceStatusConfig& config) {
  const QSignalBlocker blocker(this);
  // The controls' own signals reach this widget's slots, which announce through it: blocking
  // this widget alone keeps the load silent.
  m_cameraShotsCheckBox->setChecked(config.isUsePeriodicCameraShotsForMyUserPicture());
  setCameraControlsEnabled(config.isUsePeriodicCameraShotsForMyUserPicture());
  m_intervalSpinBox->setValue(config.takeNewCameraShotInterval());
  onCameraShotResolutionChanged(config.cameraShotResolution());
}

void LivePresenceSettingsWidget::saveTo(MyPresenceStatusConfig* config) const {
  config->setUsePeriodicCameraShotsForMyUserPicture(m_cameraShotsCheckBox->isChecked());
  config->setCameraShotResolution(m_resolutionSpinBox->value());
  config->setTakeNewCameraShotInterval(m_intervalSpinBox->value());
}

MyPresenceStatusOptionsPage::MyPresenceStatusOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr), m_livePresenceWidget(new LivePresenceSettingsWidget(profile(), this)) {
  setTitle(Msg::myPresenceStatus());
  setIcon(Resources::global()->myPresenceStatusIcon);
  createControls();
  layoutControls();
  connectControls();
}

MyPresenceStatusOptionsPage::~MyPresenceStatusOptionsPage() = default;

void MyPresenceStatusOptionsPage::createControls() {
  m_idleCheckBox = new MCheckBox(this);
  auto* row = new QWidget(this);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  auto* before = new MLabel(Msg::inactiveFor(), row);
  before->setTextElidingEnabled(true);
  m_idleMinutesSpinBox = new MSpinBox(row);
  m_idleMinutesSpinBox->setRange(1, 999);
  m_idleMinutesSpinBox->setValue(15);
  auto* after = new MLabel(Msg::minutes(), row);
  after->setTextElidingEnabled(true);
  rowLayout->addWidget(before, 0, Qt::AlignVCenter);
  rowLayout->addWidget(m_idleMinutesSpinBox, 0, Qt::AlignVCenter);
  rowLayout->addWidget(after, 0, Qt::AlignVCenter);
  m_idleCheckBox->setBuddy(row);
  m_screensaverCheckBox = new MCheckBox(Msg::awayWhenScreensaver(), this);
  m_lockedCheckBox = new MCheckBox(Msg::awayWhenLocked(), this);
}

void MyPresenceStatusOptionsPage::layoutControls() {
  QVBoxLayout* page = makePageLayout(this);
  page->setAlignment(Qt::AlignTop);
  auto* group = new MGroupBox(Msg::myPresenceStatus(), this);
  QVBoxLayout* rules = makeGroupLayout(group);
  rules->addWidget(m_idleCheckBox);
  rules->addWidget(m_screensaverCheckBox);
  rules->addWidget(m_lockedCheckBox);
  page->addWidget(group);
  page->addWidget(m_livePresenceWidget);
}

void MyPresenceStatusOptionsPage::connectControls() {
  watchForChange({m_idleCheckBox, m_idleMinutesSpinBox, m_screensaverCheckBox, m_lockedCheckBox});
  connect(m_livePresenceWidget, &LivePresenceSettingsWidget::changed, this,
          &MyPresenceStatusOptionsPage::onOptionChanged);
}

void MyPresenceStatusOptionsPage::adjustControls() {
  m_idleMinutesSpinBox->setEnabled(m_idleCheckBox->isChecked());
}

void MyPresenceStatusOptionsPage::load() {
  const MyPresenceStatusConfig& config = MyPresenceStatusConfig::getFrom(profile());
  m_idleCheckBox->setChecked(config.isUserIdleDetectorEnabled());
  m_idleMinutesSpinBox->setValue(config.userIdleDetectorTimeoutInMinutes());
  m_screensaverCheckBox->setChecked(config.isUserIdleWhenScreensaverIsActiveEnabled());
  m_lockedCheckBox->setChecked(config.isUserIdleWhenSystemIsLockedEnabled());
  m_livePresenceWidget->loadFrom(config);
}

void MyPresenceStatusOptionsPage::save() {
  if (!profile()) return;
  MyPresenceStatusConfig config = MyPresenceStatusConfig::getFrom(profile());
  config.setUserIdleDetectorEnabled(m_idleCheckBox->isChecked());
  config.setUserIdleDetectorTimeoutInMinutes(m_idleMinutesSpinBox->value());
  config.setUserIdleWhenScreensaverIsActiveEnabled(m_screensaverCheckBox->isChecked());
  config.setUserIdleWhenSystemIsLockedEnabled(m_lockedCheckBox->isChecked());
  m_livePresenceWidget->saveTo(&config);
  config.saveTo(profile());
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_MyPresenceStatusOptionsPage.cpp"
