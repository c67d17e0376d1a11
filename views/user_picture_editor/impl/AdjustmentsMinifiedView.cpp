/*
 * Builds the strip and switches its items between button and slider. A click turns the page of the
 * item's stack and emits stateChanged; Wrapper then hides or reveals the other items and takes its
 * new size, after which the strip asks the layouts around it to measure again. A slider move goes
 * into the item's AdjustmentData, and a change signalled by that object moves the slider, so
 * values set elsewhere show here too.
 */
#include "views/user_picture_editor/impl/AdjustmentsMinifiedView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSlider>

#include "look/DpiInfo.h"
#include "views/user_picture_editor/impl/AdjustmentData.h"
#include "views/user_picture_editor/impl/Resources.h"
#include "views/user_picture_editor/impl/StackedView.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace user_picture_editor_impl {

namespace minified_strip {

// The strip's content: the items side by side; only the visible ones count for its size, so
// that an expanded item takes the whole strip.
class Wrapper : public QWidget {
 public:
  explicit Wrapper(QWidget* parent) : QWidget(parent) {}

  void append(AdjustmentMinifiedView* item) {
    m_items.append(item);
    // The signal has no argument, so the lambda captures the item it stands for. With the wrapper
    // as context, the connection ends when the wrapper is destroyed.
    connect(item, &AdjustmentMinifiedView::stateChanged, this, [this, item] { onAdjustmentViewStateChanged(item); });
  }
  const QList<AdjustmentMinifiedView*>& items() const { return m_items; }

  // Reads the state back from the sender, so an item must store its new state before it emits the
  // signal.
  void onAdjustmentViewStateChanged(AdjustmentMinifiedView* sender) {
    const bool expanded = sender->state() == AdjustmentMinifiedView::Expanded;
    for (AdjustmentMinifiedView* item : m_items) {
      if (item != sender) item->setVisible(!expanded);
    }
    if (!expanded) sender->setVisible(true);
    // updateGeometry tells a surrounding layout that the hint has changed; adjustSize then applies
    // the new hint to the wrapper itself.
    updateGeometry();
    adjustSize();
  }

  // Adds twice the spacing to the width of each visible item and takes the tallest height: two
  // items 60 wide with a spacing of 12 give 2 * (60 + 24) = 168.
  QSize sizeHint() const override {
    const int spacing = layout() ? layout()->spacing() : 0;
    int width = 0;
    int height = 0;
    bool any = false;
    for (const AdjustmentMinifiedView* item : m_items) {
      // isHidden tells whether the item itself was hidden. isVisible would also be false while a
      // parent is not yet shown, and the strip would then measure as empty before its first
      // display.
      if (item->isHidden()) continue;
      any = true;
      const QSize hint = item->sizeHint();
      width += hint.width() + 2 * spacing;
      height = std::max(height, hint.height());
    }
    return any ? QSize(width, height) : QSize(0, 0);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  QList<AdjustmentMinifiedView*> m_items;
};

QPalette whiteTextPalette(QPalette palette) {
  palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
  return palette;
}

}  // namespace minified_strip

AdjustmentButtonStyle* AdjustmentButtonStyle::global() {
  // Made on first use and kept until the program ends, so buttons can hold the pointer without
  // owning the style.
  static auto* instance = new AdjustmentButtonStyle();
  return instance;
}

QColor AdjustmentButtonStyle::iconColor(const MButton* button) const {
  // An alpha of 50 out of 255 leaves a disabled icon at about a fifth of full strength.
  return button->isEnabled() ? QColor(255, 255, 255) : QColor(255, 255, 255, 50);
}

bool AdjustmentButtonStyle::isTextUnderIcon() const { return true; }

QColor AdjustmentButtonStyle::textColor(const MButton*) const { return Qt::white; }

QSize AdjustmentButtonStyle::iconSizeInDip() const { return QSize(24, 24); }

QMargins AdjustmentButtonStyle::paddingInDip() const { return QMargins(4, 4, 4, 4); }

AdjustmentMinifiedView::AdjustmentMinifiedView(Model* model, AdjustmentData* data, QWidget* parent)
    : AdjustmentView(model, data, parent) {
  const DpiInfo dpi(this);
  m_panel = new QWidget(this);
  m_nameLabel = new QLabel(data->name(), this);
  m_slider = new QSlider(Qt::Horizontal, this);
  // The range has to come before the value: a new QSlider spans 0 to 99 and would clamp a zoom of
  // 100 to 99 or a brightness of -20 to 0.
  m_slider->setRange(data->range().first, data->range().second);
  m_slider->setValue(data->value());
  m_slider->setTickInterval(1);
  m_valueLabel = new QLabel(QString::number(data->value()), this);
  m_suffixLabel = new QLabel(data->suffix(), this);
  for (QLabel* label : {m_nameLabel, m_valueLabel, m_suffixLabel})
    label->setPalette(minified_strip::whiteTextPalette(label->palette()));

  m_iconButton = new MButton(data->icon());
  m_backButton = new MButton(Resources::globalInstance().leftArrowIcon());
  m_iconButton->setStyle(AdjustmentButtonStyle::global());
  m_backButton->setStyle(AdjustmentButtonStyle::global());

  m_stack = new StackedView();
  // Pairs each page with the button that leads to it: the back button with the icon button's page,
  // the icon button with the panel. The layout below moves the back button into the panel, so it
  // shows and hides with it.
  m_stack->addWidget(m_backButton, m_iconButton);
  m_stack->addWidget(m_iconButton, m_panel);
  m_stack->setCurrentWidget(m_iconButton);

  connect(m_iconButton, &QAbstractButton::clicked, this, &AdjustmentMinifiedView::onButtonPressed);
  connect(m_backButton, &QAbstractButton::clicked, this, &AdjustmentMinifiedView::onButtonPressed);
  // The two connections form a circle that ends by itself, because QSlider emits valueChanged only
  // when its value differs. A value from outside reaches the label by the same path, through the
  // slider.
  connect(data, &AdjustmentData::adjustmentValueChanged, m_slider, &QSlider::setValue);
  connect(m_slider, &QSlider::valueChanged, this, &AdjustmentMinifiedView::onSliderValueChanged);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_stack);

  auto* panelLayout = new QHBoxLayout(m_panel);
  panelLayout->setSpacing(dpi.dipToLogicalX(4));
  panelLayout->addWidget(m_backButton);
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_nameLabel);
  row->addStretch();
  row->addWidget(m_valueLabel);
  // The label is already a child of this item. Left out of the row but not hidden, it would be
  // drawn at the item's top left corner.
  if (!m_suffixLabel->text().isEmpty())
    row->addWidget(m_suffixLabel);
  else
    m_suffixLabel->hide();
  column->addLayout(row);
  column->addWidget(m_slider);
  panelLayout->addLayout(column);
}

void AdjustmentMinifiedView::onButtonPressed() {
  // Both buttons share this slot, so the sender decides the direction. The state and the page are
  // changed before the signal, because the receivers measure the item and read state() at once.
  if (sender() == m_iconButton) {
    if (m_state == Expanded) return;
    m_state = Expanded;
    m_stack->setCurrentWidget(m_panel);
    emit stateChanged();
  } else if (sender() == m_backButton) {
    if (m_state == Collapsed) return;
    m_state = Collapsed;
    m_stack->setCurrentWidget(m_iconButton);
    emit stateChanged();
  }
}

void AdjustmentMinifiedView::onSliderValueChanged(int value) {
  m_data->setValue(value);
  m_valueLabel->setText(QString::number(value));
}

AdjustmentsMinifiedView::AdjustmentsMinifiedView(Model* model, const QList<AdjustmentData*>& data, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* wrapper = new minified_strip::Wrapper(this);
  auto* wrapperLayout = new QHBoxLayout(wrapper);
  wrapperLayout->setSpacing(DpiInfo(this).dipToLogicalX(12));
  wrapperLayout->setContentsMargins(0, 0, 0, 0);
  for (AdjustmentData* item : data) {
    auto* view = new AdjustmentMinifiedView(model, item, wrapper);
    // This has to precede the connection below. Qt calls slots in the order they were connected,
    // so the wrapper has its new size before the layouts further out are asked to measure.
    wrapper->append(view);
    wrapperLayout->addWidget(view);
    // An expanded item is taller than a button: the strip and the layouts around it grow.
    connect(view, &AdjustmentMinifiedView::stateChanged, this, [this] {
      // The scroll area is created after this loop; the lambda captures this and so reads the
      // pointer when a click comes. The walk goes up through the parents and stops short of the
      // window.
      for (QWidget* widget = m_scrollArea; widget && !widget->isWindow(); widget = widget->parentWidget())
        widget->updateGeometry();
    });
  }
  m_scrollArea = new MScrollArea(wrapper, this);
  m_scrollArea->setFrameStyle(QFrame::NoFrame);
  // A fixed vertical policy holds the strip at its hinted height, so spare height in the narrow
  // layout does not stretch the band.
  m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* scrollBar = new MScrollBar(Qt::Horizontal, m_scrollArea);
  scrollBar->setHandleColor(Qt::white);
  scrollBar->setHandleOpacity(0.3);
  m_scrollArea->setHorizontalScrollBar(scrollBar);
  m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scrollArea->setOvershootPolicy(false, false);
  m_scrollArea->setAutoFillBackground(true);
  QPalette palette = m_scrollArea->palette();
  palette.setColor(QPalette::All, QPalette::Window, Qt::black);
  m_scrollArea->setPalette(palette);
  layout->addWidget(m_scrollArea);
}

QList<AdjustmentMinifiedView*> AdjustmentsMinifiedView::items() const {
  // The items are children of the wrapper, not of this widget, so the recursive search of
  // findChildren is needed.
  return findChildren<AdjustmentMinifiedView*>();
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_AdjustmentsMinifiedView.cpp"
