/*
 * Measures the texts that the shown widgets under a root display and reports those that are cut,
 * drawn without a glyph or not translated, and the layouts whose widgets collide. The text checks
 * start from shownTexts, which turns each recognised widget into ShownText records holding the
 * text, its font, the room it needs and the room it has. From these records clippedTexts compares
 * sizes, missingGlyphs shapes the text again and foreignWords searches it for Latin words. The
 * layout check skips the records and compares widget geometry directly. Everything is read from
 * the live widgets at the moment of the call, so pending layouts and animations must have finished
 * first. An empty list means that nothing was found, and describe turns a list into text for a
 * failure message.
 */
#include "Legibility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGlyphRun>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "views/text_message_widget/PaintedLabelText.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mlabel/MLabelTextLayouter.h"

namespace legibility {

namespace {

// One text that a widget shows, with the room it needs and the room it has.
struct ShownText {
  // The two defaults describe the plain case: the widget's own text, which is cut without "..."
  // when it does not fit.
  ShownText(QWidget* widget, const QString& text, const QFont& font, QSize needed, QSize available,
            bool elides = false, const QString& part = QString())
      : widget(widget), text(text), font(font), needed(needed), available(available), elides(elides), part(part) {}

  // Borrowed, not owned: a record is only good while the widget lives, so each check builds its
  // list anew and drops it on return.
  QWidget* widget;
  QString text;
  QFont font;
  // Both sizes are in pixels. Where only the width matters, needed and available both carry a
  // height of 0, and the height test 0 > 0 never fires.
  QSize needed;
  QSize available;
  // An eliding label or button shows "..." for what does not fit, by design.
  bool elides;
  // Empty for the widget's own text; else which part of it ("tab 2", "menu Edit").
  QString part;
};

// The class name comes from the meta-object, so a class without Q_OBJECT appears under its nearest
// base that has one.
QString nameOf(const QWidget* widget) {
  QString name = QString::fromLatin1(widget->metaObject()->className());
  if (!widget->objectName().isEmpty()) name += QLatin1Char('#') + widget->objectName();
  return name;
}

// "Label#title in Box in Dialog": the widget and up to four ancestors.
QString whereOf(const QWidget* widget, const QString& part = QString()) {
  QString where = nameOf(widget);
  if (!part.isEmpty()) where += QLatin1Char(' ') + part;
  int depth = 0;
  for (const QWidget* parent = widget->parentWidget(); parent && depth < 4; parent = parent->parentWidget(), ++depth) {
    where += QStringLiteral(" in ") + nameOf(parent);
  }
  return where;
}

// isVisible alone is not enough: a widget scrolled wholly out of its viewport still counts as
// visible for Qt, but its visible region is empty. Its texts are left out until it is scrolled
// into view.
bool isShown(const QWidget* widget) { return widget->isVisible() && !widget->visibleRegion().isEmpty(); }

// The root is added by hand because findChildren returns descendants only. Each descendant is
// tested by itself, at any depth.
QList<QWidget*> shownWidgets(QWidget* root) {
  QList<QWidget*> widgets;
  if (isShown(root)) widgets.append(root);
  for (QWidget* child : root->findChildren<QWidget*>()) {
    if (isShown(child)) widgets.append(child);
  }
  return widgets;
}

// Rounded up, so that a text of 40.2 pixels needs 41 and a fraction that would be cut is not lost
// in the conversion to int.
int advance(const QFont& font, const QString& text) {
  return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QString withoutMnemonic(QString text) {
  // A doubled ampersand stands for a real one and must survive the removal of the single ones, so
  // it is parked as a control character first. "Save && E&xit" loses the mark before the x and
  // becomes "Save & Exit"; removing first would give "Save  Exit".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// The widest piece of the text that a line cannot break inside (a word; a single character of a
// script without spaces).
int widestUnbreakable(const QFont& font, const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  int widest = 0;
  qsizetype start = 0;
  for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
    // A piece reaches up to the next break opportunity and so includes the space after a word.
    // That space may hang over the line end, hence the trim: "Open the room" is measured as
    // "Open", "the" and "room". An empty text gives no piece and a width of 0.
    widest = std::max(widest, advance(font, text.mid(start, end - start).trimmed()));
    start = end;
  }
  return widest;
}

// Lines of the label's text at the label's width without its line limit.
int unlimitedLineCount(const MLabel* label) {
  // A layout of its own, built with the label's text, font, width and wrapping settings, so that
  // counting lines leaves the label untouched.
  QTextLayout layout(label->text(), label->font());
  MLabelTextLayouter(&layout, label->isMultilineTextEnabled(), label->isWordWrapEnabled(), 0,
                     label->contentsRect().width(), {})
      .layout();
  return layout.lineCount();
}

void addMLabel(MLabel* label, QList<ShownText>* texts) {
  if (label->text().isEmpty()) return;
  ShownText shown{label, label->text(), label->font(), label->sizeHint(), label->size(),
                  label->isTextElidingEnabled()};
  // The size hint does not describe a wrapped label at its present width. Here the width must hold
  // the widest piece that cannot break, plus the margins, and the height must hold the lines that
  // result at the current width.
  if (label->isWordWrapEnabled()) {
    const QMargins margins = label->contentsMargins();
    shown.needed = QSize(widestUnbreakable(label->font(), label->text()) + margins.left() + margins.right(),
                         label->heightForWidth(label->width()));
  }
  texts->append(shown);
  const int maxLines = label->maxTextLinesCount();
  // The size test above need not notice lines that the limit drops, so this case gets a second
  // record. Its needed height is one pixel more than the label has, which makes clippedTexts
  // report it: a label of 200x40 reads "needs 200x41, has 200x40". The extra pixel is a marker,
  // not a measurement.
  if (maxLines > 0 && !label->isTextElidingEnabled() && unlimitedLineCount(label) > maxLines) {
    // More lines than the label may show: the rest is cut off without "...".
    texts->append(ShownText{label, label->text(), label->font(), QSize(label->width(), label->height() + 1),
                            label->size(), false, QStringLiteral("lines beyond its limit")});
  }
}

// Texts a widget paints where labels stood (a message's author and time): one line each, cut at
// their place as a label without eliding is.
void addPaintedTexts(QWidget* widget, const PaintedLabelTexts& painted, QList<ShownText>* texts) {
  // The widget paints these itself, so no child label exists that the walk over the widgets could
  // find.
  for (const PaintedLabelText* text : painted.paintedTexts()) {
    if (text->isHidden() || text->text().isEmpty()) continue;
    texts->append(ShownText{widget, text->text(), text->font(), text->sizeHint(), text->place().size(), false,
                            QStringLiteral("painted text")});
  }
}

void addQLabel(QLabel* label, QList<ShownText>* texts) {
  if (label->text().isEmpty()) return;
  // With AutoText the label decides by the look of the text, and the same Qt function is asked
  // here. Markup has to go before the text is used, or tag names such as "span" would count as
  // untranslated Latin words.
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  QString text = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
  // QLabel treats an ampersand as a mnemonic mark only when it has a buddy; without one the
  // character is shown and must stay.
  if (label->buddy()) text = withoutMnemonic(text);
  ShownText shown{label, text, label->font(), label->sizeHint(), label->size()};
  if (label->wordWrap()) {
    // For wrapped text the minimum size hint gives the width below which the label cannot go, and
    // the height is asked for at the width it has now.
    shown.needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
  }
  texts->append(shown);
}

void addButton(QAbstractButton* button, QList<ShownText>* texts) {
  // The kit's button is tested before the Qt types. Its record is left with elides false, so a
  // button text that had to be shortened is reported in both eliding modes.
  if (auto* kit = qobject_cast<MButton*>(button)) {
    if (!kit->isTextVisible() || kit->text().isEmpty()) return;
    // The kit's button draws its text with its own style's font and elides what does not fit.
    texts->append(ShownText{kit, kit->text(), kit->style()->font(kit), kit->necessaryAndSufficientSize(), kit->size()});
    return;
  }
  const QString text = withoutMnemonic(button->text());
  if (text.isEmpty()) return;
  // An icon-only tool button keeps its text as a name without drawing it, so there is nothing to
  // measure.
  if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
  if (auto* push = qobject_cast<QPushButton*>(button)) {
    // Qt's push buttons are at least 80 wide by their size hint: what counts is the text's room.
    QStyleOptionButton option;
    // The option is filled in as the button would fill it for painting, because the style derives
    // the contents rectangle from it, and a flat button may get a different one.
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    // The icon takes its width plus a gap of 4 pixels from the text's room: a text of 60 beside a
    // 16 pixel icon needs 80.
    const int iconWidth = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
    texts->append(ShownText{push, text, push->font(), QSize(advance(push->font(), text) + iconWidth, 0),
                            QSize(contents.width(), 0)});
    return;
  }
  // Other buttons, such as check boxes and radio buttons, are judged by their whole size hint,
  // which includes the indicator.
  texts->append(ShownText{button, text, button->font(), button->sizeHint(), button->size()});
}

void addTabs(QTabBar* bar, QList<ShownText>* texts) {
  // The horizontal padding that the style adds to a tab; without it a text touching both edges
  // would pass as fitting.
  const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
  for (int i = 0; i < bar->count(); ++i) {
    const QString text = withoutMnemonic(bar->tabText(i));
    if (text.isEmpty() || !bar->isTabVisible(i)) continue;
    int needed = advance(bar->font(), text) + space;
    if (!bar->tabIcon(i).isNull()) needed += bar->iconSize().width() + 4;
    // A tab may carry a widget on either side, such as a close button, and a visible one takes
    // room from the text. Text 50, padding 24 and a button of 16 need 90 pixels.
    for (const QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
      if (QWidget* button = bar->tabButton(i, side); button && button->isVisible()) needed += button->width();
    }
    texts->append(ShownText{bar, text, bar->font(), QSize(needed, 0), QSize(bar->tabRect(i).width(), 0),
                            bar->elideMode() != Qt::ElideNone, QStringLiteral("tab %1").arg(i)});
  }
}

void addMenuTitles(QMenuBar* bar, QList<ShownText>* texts) {
  for (QAction* action : bar->actions()) {
    const QString text = withoutMnemonic(action->text());
    if (text.isEmpty() || !action->isVisible() || action->isSeparator()) continue;
    const QRect geometry = bar->actionGeometry(action);
    // A title that does not fit goes behind the bar's extension button: it is not shown at all.
    const bool inBar = !geometry.isEmpty() && bar->rect().contains(geometry);
    // For a title outside the bar the available width is 0, so any title with a width is reported
    // as clipped.
    texts->append(ShownText{bar, text, bar->font(), QSize(advance(bar->font(), text), 0),
                            QSize(inBar ? geometry.width() : 0, 0), false, QStringLiteral("menu \"%1\"").arg(text)});
  }
}

// Qt sizes a menu to its widest entry, so a menu entry is cut only by a style that measures less
// than it draws or a width forced on it: the check asks only that the entry's text and shortcut
// fit the part of the entry inside the menu.
void addMenuEntries(QMenu* menu, QList<ShownText>* texts) {
  for (QAction* action : menu->actions()) {
    if (!action->isVisible() || action->isSeparator()) continue;
    // Qt lets an action's text carry shortcut text after a tab. Only the part before it is the
    // entry's name.
    const QString text = withoutMnemonic(action->text().section(QLatin1Char('\t'), 0, 0));
    if (text.isEmpty()) continue;
    const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
    const int needed = advance(menu->font(), text) + (shortcut.isEmpty() ? 0 : advance(menu->font(), shortcut));
    // The intersection leaves only the part of the entry inside the menu: an entry 180 wide in a
    // menu forced to 150 has 150 available.
    texts->append(ShownText{menu, text, menu->font(), QSize(needed, 0), QSize(menu->actionGeometry(action).intersected(menu->rect()).width(), 0),
                            false, QStringLiteral("entry \"%1\"").arg(text)});
  }
}

void addComboBox(QComboBox* combo, QList<ShownText>* texts) {
  const QString text = combo->currentText();
  // An editable box shows its text in a line edit of its own instead of the field measured here.
  if (text.isEmpty() || combo->isEditable()) return;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.currentText = text;
  option.editable = false;
  // The style is asked for the edit field alone, so the arrow and the frame do not count as room
  // for the text.
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  texts->append(ShownText{combo, text, combo->font(), QSize(advance(combo->font(), text), 0), QSize(field.width(), 0)});
}

void addPlaceholder(QLineEdit* edit, QList<ShownText>* texts) {
  // The placeholder is drawn only while the field is empty. Text that a user has typed may scroll
  // and is not checked.
  if (!edit->text().isEmpty() || edit->placeholderText().isEmpty()) return;
  const QMargins margins = edit->textMargins();
  const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
  // QLineEdit keeps two pixels beside its text inside the frame.
  const int room = edit->contentsRect().width() - margins.left() - margins.right() - 2 * frame - 4;
  texts->append(ShownText{edit, edit->placeholderText(), edit->font(), QSize(advance(edit->font(), edit->placeholderText()), 0),
                          QSize(room, 0), false, QStringLiteral("placeholder")});
}

void addGroupBoxTitle(QGroupBox* box, QList<ShownText>* texts) {
  const QString text = withoutMnemonic(box->title());
  if (text.isEmpty()) return;
  texts->append(ShownText{box, text, box->font(), QSize(advance(box->font(), text), 0), QSize(box->width(), 0), false,
                          QStringLiteral("title")});
}

QList<ShownText> shownTexts(QWidget* root) {
  QList<ShownText> texts;
  for (QWidget* widget : shownWidgets(root)) {
    // Tested apart from the chain below, since a widget may paint texts of its own and also be one
    // of the listed kinds. The chain takes the first match only, and a widget of no listed kind
    // adds nothing from it.
    if (const auto* painted = dynamic_cast<const PaintedLabelTexts*>(widget)) addPaintedTexts(widget, *painted, &texts);
    if (auto* label = qobject_cast<MLabel*>(widget)) {
      addMLabel(label, &texts);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      addQLabel(label, &texts);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      addButton(button, &texts);
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
      addTabs(bar, &texts);
    } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
      addMenuTitles(bar, &texts);
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
      addMenuEntries(menu, &texts);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      addComboBox(combo, &texts);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      addPlaceholder(edit, &texts);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      addGroupBoxTitle(box, &texts);
    }
  }
  return texts;
}

// The widgets that the layout places itself, through its nested layouts.
void collectPlaced(QLayout* layout, QList<QWidget*>* widgets) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    // A placed widget is added but not entered: its own layout has another parent and is checked
    // when that widget's turn comes. Spacers are neither widget nor layout and drop out.
    if (QWidget* widget = item->widget()) {
      widgets->append(widget);
    } else if (QLayout* nested = item->layout()) {
      collectPlaced(nested, widgets);
    }
  }
}

// Layouts that tile their widgets; a stacked layout puts them over each other on purpose.
bool tiles(const QLayout* layout) {
  return qobject_cast<const QBoxLayout*>(layout) || qobject_cast<const QGridLayout*>(layout) ||
         qobject_cast<const QFormLayout*>(layout);
}

}  // namespace

// Eliding::Allowed skips the texts that may end in "..." by design, while Eliding::Counted
// measures them like the others. The options pages are checked with Counted, where a shortened
// text is a failure too.
QList<Finding> clippedTexts(QWidget* root, Eliding eliding) {
  QList<Finding> findings;
  for (const ShownText& shown : shownTexts(root)) {
    if (shown.elides && eliding == Eliding::Allowed) continue;
    // Needing exactly the room there is counts as fitting; one pixel more in either direction is a
    // finding.
    const bool tooWide = shown.needed.width() > shown.available.width();
    const bool tooHigh = shown.needed.height() > shown.available.height();
    if (!tooWide && !tooHigh) continue;
    findings.append(Finding{whereOf(shown.widget, shown.part), shown.text,
                            QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(shown.needed.width())
                                .arg(shown.needed.height())
                                .arg(shown.available.width())
                                .arg(shown.available.height())});
  }
  return findings;
}

QList<Finding> crowdedLayouts(QWidget* root) {
  QList<Finding> findings;
  for (QWidget* parent : shownWidgets(root)) {
    QLayout* layout = parent->layout();
    if (!layout || !tiles(layout)) continue;
    QList<QWidget*> placed;
    collectPlaced(layout, &placed);
    // collectPlaced also returns hidden widgets, whose geometry may be left from an earlier layout
    // and would give false overlaps.
    placed.erase(std::remove_if(placed.begin(), placed.end(), [](QWidget* widget) { return !widget->isVisible(); }),
                 placed.end());
    for (qsizetype i = 0; i < placed.size(); ++i) {
      const QRect geometry = placed.at(i)->geometry();
      // A widget without area covers nothing and cannot collide.
      if (geometry.isEmpty()) continue;
      // The geometry is in the parent's coordinates and the parent's rect starts at 0,0, so the
      // two compare directly even for widgets from nested layouts.
      if (!parent->rect().contains(geometry)) {
        findings.append(Finding{whereOf(placed.at(i)), QString(),
                                QStringLiteral("lies outside its parent: %1,%2 %3x%4 in %5x%6")
                                    .arg(geometry.x())
                                    .arg(geometry.y())
                                    .arg(geometry.width())
                                    .arg(geometry.height())
                                    .arg(parent->width())
                                    .arg(parent->height())});
      }
      // Starting after i reports each pair once and never compares a widget with itself.
      for (qsizetype j = i + 1; j < placed.size(); ++j) {
        const QRect other = placed.at(j)->geometry();
        if (other.isEmpty() || !geometry.intersects(other)) continue;
        // Neighbours that only touch do not intersect. One at x 0 with width 100 and one at x 96,
        // both 20 high at the same y, share 4x20; at x 100 they share nothing.
        const QRect shared = geometry.intersected(other);
        findings.append(Finding{whereOf(placed.at(i)), QString(),
                                QStringLiteral("overlaps %1 by %2x%3")
                                    .arg(nameOf(placed.at(j)))
                                    .arg(shared.width())
                                    .arg(shared.height())});
      }
    }
  }
  return findings;
}

QList<Finding> missingGlyphs(QWidget* root) {
  QList<Finding> findings;
  for (const ShownText& shown : shownTexts(root)) {
    // Each line on its own: a line break has no glyph of its own.
    for (const QString& line : shown.text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r|\u2028")))) {
      QTextLayout layout(line, shown.font);
      // Glyph runs exist only for lines that were laid out. One line without a set width is
      // enough, as only the glyphs matter here and not where they fall.
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        // Index 0 is the font's "missing character" glyph, usually drawn as an empty box. Each run
        // has a single font, so a line with gaps in two runs gives two findings.
        if (!glyphs.contains(0)) continue;
        findings.append(Finding{whereOf(shown.widget, shown.part), line,
                                QStringLiteral("has characters without a glyph in %1").arg(run.rawFont().familyName())});
      }
    }
  }
  return findings;
}

QList<Finding> foreignWords(QWidget* root, const QStringList& allowedWords) {
  // Two letters at least, so a lone letter such as a mnemonic or a unit passes. Only unaccented
  // letters match, and a word ends at any other character: "Wi-Fi 5" gives "Wi" and "Fi", which
  // must each be allowed.
  static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
  QList<Finding> findings;
  for (const ShownText& shown : shownTexts(root)) {
    QStringList foreign;
    for (auto match = latinWord.globalMatch(shown.text); match.hasNext();) {
      const QString word = match.next().captured();
      // The comparison respects case: allowing "Alice" does not allow "alice".
      if (!allowedWords.contains(word)) foreign.append(word);
    }
    if (!foreign.isEmpty()) {
      // The finding carries the whole text, not just the words, because the caller drops findings
      // by looking that text up among the texts that may stay English.
      findings.append(Finding{whereOf(shown.widget, shown.part), shown.text,
                              QStringLiteral("has the Latin words ") + foreign.join(QStringLiteral(", "))});
    }
  }
  return findings;
}

QStringList visibleTexts(QWidget* root) {
  QStringList lines;
  for (const ShownText& shown : shownTexts(root)) {
    lines.append(nameOf(shown.widget) + (shown.part.isEmpty() ? QString() : QLatin1Char(' ') + shown.part) +
                 QStringLiteral(": ") + shown.text);
  }
  return lines;
}

QString describe(const QList<Finding>& findings) {
  if (findings.isEmpty()) return QStringLiteral("none");
  QStringList lines;
  for (const Finding& finding : findings) {
    // Layout findings have no text, so the quoted part is left out for them. A clipped one reads:
    // QLabel#title in QDialog: "Name" needs 40x16, has 32x16.
    lines.append(finding.where + QStringLiteral(": ") +
                 (finding.text.isEmpty() ? QString() : QLatin1Char('"') + finding.text + QStringLiteral("\" ")) +
                 finding.problem);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace legibility
