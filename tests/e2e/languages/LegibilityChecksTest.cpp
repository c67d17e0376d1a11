// The checks of the language pictures find what they are meant to find, and nothing in a window
// laid out with room to spare: each case breaks one thing in a small window of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "Legibility.h"
#include "views/text_message_widget/PaintedLabelText.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

namespace language_pictures {
namespace {

// Paints one text where a label stood, in a place as wide as the widget.
class PaintedTextWidget : public QWidget, public PaintedLabelTexts {
 public:
  // The order matters: the height comes from the size hint of the text just set, and rect() gives
  // the place its final size only after setFixedSize().
  PaintedTextWidget(const QString& text, int width, QWidget* parent) : QWidget(parent), m_text(this) {
    m_text.setText(text);
    setFixedSize(width, m_text.sizeHint().height());
    m_text.setPlace(rect());
  }
  // The pointer refers to a member, so it is valid only as long as this widget lives.
  QList<const PaintedLabelText*> paintedTexts() const override { return {&m_text}; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    m_text.paint(&painter, event->region(), 2);
  }

 private:
  PaintedLabelText m_text;
};

using Check = std::function<QList<legibility::Finding>(QWidget*)>;

// One row of the table: the check must find nothing before fill runs and exactly one thing after
// it.
struct BrokenWindow {
  const char* name;
  // Fills the shown window (300 x 120, a vertical layout) with what is broken.
  std::function<void(QWidget* window)> fill;
  Check check;
  // In the finding: what it names.
  const char* names;
};

// The window's own label contains "Quelda", so without this allowed word the check would already
// report something before fill runs.
QList<legibility::Finding> latinInChinese(QWidget* root) { return legibility::foreignWords(root, {"Quelda"}); }
// A default argument is not part of a function's type, so clippedTexts itself, with its two
// parameters, cannot be stored as a Check; this wrapper leaves the second one at Eliding::Allowed.
QList<legibility::Finding> clipped(QWidget* root) { return legibility::clippedTexts(root); }
QList<legibility::Finding> clippedOrElided(QWidget* root) {
  return legibility::clippedTexts(root, legibility::Eliding::Counted);
}

// The rows only store the functions; widgets are created when a test calls fill, by which time its
// window exists.
const BrokenWindow kBrokenWindows[] = {
    {"a label narrower than its text",
     [](QWidget* window) {
       auto* label = new QLabel(QStringLiteral("设置和偏好设置的长标题"), window);
       label->setObjectName("narrow");
       // Eleven characters in 40 pixels leave less than 4 pixels for each, and a fixed width keeps
       // the layout from widening the label.
       label->setFixedWidth(40);
       window->layout()->addWidget(label);
     },
     &clipped, "QLabel#narrow"},
    {"a kit label without eliding, narrower than its text",
     [](QWidget* window) {
       auto* label = new MLabel(QStringLiteral("Megszentségteleníthetetlenségeskedéseitekért"), window);
       label->setObjectName("narrow");
       label->setFixedWidth(60);
       window->layout()->addWidget(label);
     },
     &clipped, "MLabel#narrow"},
    {"a text painted where a label stood, narrower than the text",
     [](QWidget* window) {
       // The class declares no Q_OBJECT, so its meta-object is QWidget's and the finding is
       // expected to say "QWidget", not "PaintedTextWidget".
       auto* widget = new PaintedTextWidget(QStringLiteral("Megszentségteleníthetetlenségeskedéseitekért"), 60, window);
       widget->setObjectName("painted");
       window->layout()->addWidget(widget);
     },
     &clipped, "QWidget#painted painted text"},
    {"an eliding kit label cut short where eliding counts",
     [](QWidget* window) {
       auto* label = new MLabel(QStringLiteral("Profilhoz tartozó beállítások"), window);
       label->setObjectName("elided");
       label->setTextElidingEnabled(true);
       label->setFixedWidth(60);
       window->layout()->addWidget(label);
     },
     &clippedOrElided, "MLabel#elided"},
    {"a word-wrapping kit label cut at its line limit",
     [](QWidget* window) {
       auto* label = new MLabel(QStringLiteral("Az ellenőrzés kész: a bejelentkezés, a szobák és a fájlok működnek."),
                                window);
       label->setObjectName("twoLines");
       label->setWordWrapEnabled(true);
       label->setMaxTextLinesCount(2);
       // Each word fits the width; the third line does not fit the limit.
       label->setFixedWidth(120);
       window->layout()->addWidget(label);
     },
     &clipped, "MLabel#twoLines lines beyond its limit"},
    {"a kit button narrower than its text",
     [](QWidget* window) {
       auto* button = new MButton(QStringLiteral("Alkalmazás"), window);
       button->setObjectName("apply");
       button->setFixedWidth(30);
       window->layout()->addWidget(button);
     },
     &clipped, "MButton#apply"},
    {"a menu narrower than its entry",
     [](QWidget* window) {
       auto* menu = new QMenu(window);
       menu->addAction(QStringLiteral("Állapotsor megjelenítése"));
       menu->setFixedWidth(60);
       // popup() returns at once, where exec() would block the test until the menu closes. The
       // menu is a window of its own on screen but still a child of the test's window, which
       // deletes it.
       menu->popup(window->mapToGlobal(QPoint(0, 0)));
     },
     &clipped, "QMenu entry \"Állapotsor megjelenítése\""},
    {"two widgets put into one cell of a grid",
     [](QWidget* window) {
       auto* grid = new QGridLayout;
       auto* left = new QLabel(QStringLiteral("左"), window);
       auto* right = new QLabel(QStringLiteral("右"), window);
       left->setObjectName("left");
       right->setObjectName("right");
       grid->addWidget(left, 0, 0);
       // QGridLayout accepts a second widget in an occupied cell and gives both the same area. The
       // expected text ends at "QLabel#" because either of the two may be the one named as
       // overlapped.
       grid->addWidget(right, 0, 0);
       // layout() returns a plain QLayout, which has no addLayout(); the cast relies on the test
       // having set a QVBoxLayout.
       static_cast<QVBoxLayout*>(window->layout())->addLayout(grid);
     },
     &legibility::crowdedLayouts, "overlaps QLabel#"},
    {"a layout squeezed below its minimum",
     [](QWidget* window) {
       auto* inner = new QWidget(window);
       inner->setObjectName("inner");
       auto* row = new QHBoxLayout(inner);
       auto* button = new QPushButton(QStringLiteral("Beállítások"), inner);
       button->setMinimumWidth(250);
       row->addWidget(button);
       // The widget is not in the window's layout, so this size stays. The row cannot make the
       // button narrower than 250, so in a parent 200 wide it sticks out by at least 50 pixels.
       inner->setGeometry(0, 0, 200, 40);
       // A child created after its parent was shown stays hidden until it is shown explicitly, and
       // the checks look only at visible widgets.
       inner->show();
     },
     &legibility::crowdedLayouts, "lies outside its parent"},
    {"a character that no font of the machine has",
     [](QWidget* window) {
       // U+13000 lies above U+FFFF, so QString holds it as two code units; it must still give a
       // single finding.
       auto* label = new QLabel(QStringLiteral("设置 \U00013000"), window);
       label->setObjectName("hieroglyph");
       window->layout()->addWidget(label);
     },
     &legibility::missingGlyphs, "QLabel#hieroglyph"},
    {"an English word among Chinese ones",
     [](QWidget* window) {
       // "Quelda" is allowed and the Chinese word has no Latin letters, which leaves "Options" as
       // the one finding.
       auto* button = new MButton(QStringLiteral("Quelda 设置 Options"), window);
       button->setObjectName("half");
       window->layout()->addWidget(button);
     },
     &latinInChinese, "Options"},
};

class LegibilityChecksTest : public ::testing::TestWithParam<BrokenWindow> {};

TEST_P(LegibilityChecksTest, FindsWhatIsBrokenAndNothingBeforeIt) {
  const BrokenWindow& broken = GetParam();
  QWidget window;
  // Must be set before fill runs, since the cases add their widgets through window->layout().
  window.setLayout(new QVBoxLayout);
  auto* fine = new QLabel(QStringLiteral("设置 Quelda"), &window);
  window.layout()->addWidget(fine);
  window.resize(300, 120);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(broken.check(&window).isEmpty()) << legibility::describe(broken.check(&window)).toStdString();

  broken.fill(&window);
  // A layout shows widgets added to a visible window through a queued call, so without this turn
  // of the event loop the new widget would still be hidden and not yet laid out.
  QApplication::processEvents();
  const QList<legibility::Finding> findings = broken.check(&window);
  // Exactly one, so a check that reports the same fault twice, or also blames the intact label,
  // fails too.
  ASSERT_EQ(findings.size(), 1) << legibility::describe(findings).toStdString();
  EXPECT_TRUE(legibility::describe(findings).contains(QString::fromUtf8(broken.names)))
      << legibility::describe(findings).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LegibilityChecksTest, ::testing::ValuesIn(kBrokenWindows),
                         [](const ::testing::TestParamInfo<BrokenWindow>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique. A run of other characters becomes one
                           // underscore: "eliding, narrower" turns into "eliding_narrower". Digits
                           // are replaced too, so two names that differ only in a number would
                           // collide.
                           name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")), QStringLiteral("_"));
                           return name.toStdString();
                         });

}  // namespace
}  // namespace language_pictures
