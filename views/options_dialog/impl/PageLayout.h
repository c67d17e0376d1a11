#pragma once
// What most options pages share: the port text a user typed, and the page and group layouts.
#include <QMargins>
#include <QString>

class MGroupBox;
class QVBoxLayout;
class QWidget;

namespace options_dialog_impl {

// The text without surrounding blanks as an unsigned decimal number; 0 for anything that is no
// number from 0 to 65535.
quint16 portFromText(const QString& text);

// A vertical layout without margins and with 20 dip between the groups.
QVBoxLayout* makePageLayout(QWidget* page);
// The group's vertical layout, with 4 dip above its content only.
QVBoxLayout* makeGroupLayout(MGroupBox* group);

}  // namespace options_dialog_impl
