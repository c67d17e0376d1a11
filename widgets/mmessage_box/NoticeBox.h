#pragma once
// A warning that tells the user something over a window and blocks nothing: a message box titled
// "Quelda", not modal and without an event loop of its own, its text plain (a path or a name in it
// may hold anything), its button the display language's "Ok", deleted once closed. A test finds it
// by its object name.
#include <QString>

class QMessageBox;
class QWidget;

namespace notice_box {

QMessageBox* showNotice(const QString& objectName, const QString& text, QWidget* window);

}  // namespace notice_box
