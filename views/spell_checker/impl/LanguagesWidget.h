#pragma once
// The language chooser of the spell checker's options: a one-line clickable label with the chosen
// languages, which opens a pop-up list of every available dictionary by name. It owns the choice;
// the languages offered are those available when it was made.
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class MLabel;
class Profile;

namespace spell_checker_impl {

class LanguagesWidget : public QWidget {
  Q_OBJECT

 public:
  LanguagesWidget(Profile* profile, QWidget* parent);
  ~LanguagesWidget() override;

  // Exactly the listed languages that are available; others are dropped.
  void setSelectedLanguages(const QList<QString>& names);
  // In name order.
  QList<QString> selectedLanguages() const;
  QString currentDisplayText() const;
  MLabel* label() const { return m_label; }

 public slots:
  void showLanguagesList();

 signals:
  void changed();

 private:
  void updateLabelText();

  Profile* m_profile;
  MLabel* m_label;
  QMap<QString, bool> m_languages;
};

}  // namespace spell_checker_impl
