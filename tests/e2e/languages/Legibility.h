#pragma once
// What can be asserted of a window whose texts must be legible in any display language, over
// every visible widget below a root:
//  - clippedTexts: a label, a text painted where a label stood, button, check box, tab, menu title,
//    menu entry, group box title, combo box text or placeholder whose text needs more room than the
//    widget has (labels that elide by design count only where the caller says so; word-wrapping
//    labels must have the height of their lines);
//  - crowdedLayouts: two visible widgets that one layout places side by side but whose
//    geometries overlap, or a widget that its layout pushed out of its parent;
//  - missingGlyphs: a character of a visible text that the font which draws it (after Qt's
//    fallback) has no glyph for, so that it shows as a box;
//  - foreignWords: a visible text with a Latin word that is not one of the allowed names (for a
//    display language that writes no Latin words, an untranslated text).
// Each finding names the widget by its class, object name and the chain of its parents, so that
// a failure says where to look.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class QWidget;

namespace legibility {

struct Finding {
  QString where;
  QString text;
  QString problem;
};

// Whether a label or tab that elides by design may show "..." for what does not fit: where it shows
// what people wrote (names, messages), yes; where it shows only the program's own texts (the
// options dialog), an elided text is a text cut short like any other.
enum class Eliding { Allowed, Counted };

QList<Finding> clippedTexts(QWidget* root, Eliding eliding = Eliding::Allowed);
QList<Finding> crowdedLayouts(QWidget* root);
QList<Finding> missingGlyphs(QWidget* root);
QList<Finding> foreignWords(QWidget* root, const QStringList& allowedWords);

// Every visible text below the root that the checks above look at, one line each
// ("Class: text"), for a failure's message and for people to read beside a picture.
QStringList visibleTexts(QWidget* root);

// One finding a line, for a test's failure message; "none" for none.
QString describe(const QList<Finding>& findings);

}  // namespace legibility
