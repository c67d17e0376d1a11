/*
 * Turns typed text into a port number and installs vertical layouts whose spacing follows the
 * widget's DPI.
 */
#include "views/options_dialog/impl/PageLayout.h"

#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "widgets/mgroup_box/MGroupBox.h"

namespace options_dialog_impl {

quint16 portFromText(const QString& text) {
  bool ok = false;
  const uint port = text.trimmed().toUInt(&ok, 10);
  // The range is checked before narrowing to 16 bits: 65536 would otherwise wrap to 0 and 65537 to
  // 1.
  return ok && port <= 65535 ? quint16(port) : quint16(0);
}

QVBoxLayout* makePageLayout(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(page).dipToLogicalY(20));
  return layout;
}

QVBoxLayout* makeGroupLayout(MGroupBox* group) {
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(DpiInfo(group).dipToLogical(QMargins(0, 4, 0, 0)));
  return layout;
}

}  // namespace options_dialog_impl
