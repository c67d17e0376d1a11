#include "profile_manager/impl/ProfilesManagerWidgetImpl.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "profile_manager/ProfileManagerNeeds.h"
#include "profile_manager/impl/Msg.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "profile_manager/impl/ProfileNameForms.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

ProfileManagerWidget* ProfileManagerWidget::createImpl(ProfileManagerNeeds* needs, QWidget* parent) {
  return new profile_manager_impl::ProfilesManagerWidgetImpl(needs, parent);
}

namespace profile_manager_impl {

namespace {
constexpr int kBarMarginInDip = 16;
constexpr int kBarSpacingInDip = 4;
constexpr int kManagerWidthInDip = 480;
constexpr int kManagerHeightInDip = 640;
constexpr int kManagerMinimumSideInDip = 340;
}  // namespace

ProfilesHelplet::ProfilesHelplet(QWidget* parent) : InfoButton(parent) { setText(Msg::profilesHelp()); }

ProfilesManagerWidgetImpl::ProfilesManagerWidgetImpl(ProfileManagerNeeds* needs, QWidget* parent)
    : ProfileManagerWidget(parent), m_needs(needs) {
  m_createProfileButton = new MButton(this);
  m_profileList = new ProfileListWidget(m_needs, this);
  setWindowTitle(Msg::profiles() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
  m_needs->setParent(this);
  m_createProfileButton->setText(Msg::createProfileForAnotherAccount());
  m_scrollArea = new MScrollArea(m_profileList, this);
  layoutControls();
  m_createProfileButton->setStyle(MButtonStyleBase::global());
  connect(m_createProfileButton, &MButton::clicked, this, &ProfilesManagerWidgetImpl::onCreateProfileButtonClicked);
}

void ProfilesManagerWidgetImpl::layoutControls() {
  const DpiInfo dpi(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* bar = new QHBoxLayout;
  // All four margins go through the horizontal conversion.
  const int barMargin = dpi.dipToLogicalX(kBarMarginInDip);
  bar->setContentsMargins(barMargin, barMargin, barMargin, barMargin);
  bar->setSpacing(dpi.dipToLogicalX(kBarSpacingInDip));
  bar->setAlignment(Qt::AlignCenter);
  bar->addWidget(m_createProfileButton);
  bar->addWidget(new ProfilesHelplet(this));
  column->addLayout(bar);

  m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));
  column->addWidget(m_scrollArea);
}

QSize ProfilesManagerWidgetImpl::sizeHint() const {
  return DpiInfo(this).dipToLogicalSize(kManagerWidthInDip, kManagerHeightInDip);
}

QSize ProfilesManagerWidgetImpl::minimumSizeHint() const {
  return DpiInfo(this).dipToLogicalSize(kManagerMinimumSideInDip, kManagerMinimumSideInDip);
}

void ProfilesManagerWidgetImpl::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  const MPalette* palette = MPalette::instance(this);
  QPainter painter(this);
  painter.fillRect(rect(), palette->isDark() ? palette->bg(1) : palette->bg(0));

  // Two physical pixels wide, just above the list.
  const double ratio = devicePixelRatioF();
  const double y = m_scrollArea->geometry().top() - int(2 / ratio);
  QPen pen(palette->frame(), 2 / ratio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  painter.setPen(pen);
  painter.drawLine(QPointF(m_scrollArea->geometry().left(), y), QPointF(m_scrollArea->geometry().right(), y));
}

void ProfilesManagerWidgetImpl::onCreateProfileButtonClicked() {
  ToolWidget::popup(new CreateProfileWidget(m_needs, this), window(), ToolWidgetKey());
}

}  // namespace profile_manager_impl

#include "profile_manager/impl/moc_ProfilesManagerWidgetImpl.cpp"
#include "profile_manager/moc_ProfileManagerNeeds.cpp"
#include "profile_manager/moc_ProfileManagerWidget.cpp"
