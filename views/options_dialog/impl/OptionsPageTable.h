#pragma once
// The pages of the options dialog in the order it adds them, each with the function that creates
// it. A page whose component is not part of this build has no function and is left out.
#include <QList>
#include <QString>

class OptionsPage;
class OptionsWidget;

namespace options_dialog_impl {

struct OptionsPageRow {
  enum Section { ProfileSpecific, Common };

  Section section;
  // The page's name: its class name, namespace included.
  const char* pageName;
  // Who provides the page; for a missing page, what it waits for.
  const char* createdBy;
  // Null while the page's component is not in the build.
  OptionsPage* (*create)(OptionsWidget* optionsWidget);
};

const QList<OptionsPageRow>& optionsPageTable();
const QString& sectionTitle(OptionsPageRow::Section section);

}  // namespace options_dialog_impl
