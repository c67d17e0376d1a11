/*
 * Declares a wizard shell and its four pages. The wizard holds the state that outlives a page, the
 * view context and the chosen path, and has one show method per page. What a page needs beyond
 * that arrives as a constructor argument: the error text, or the list of users. Each page keeps a
 * pointer back to the wizard, through which its handlers can read or set the path and ask for
 * another page.
 */
#pragma once
// The administrator's bulk import: pick a JSON file, see how many users it holds, send them all
// in one request. One wizard per profile; the chosen path stays while the wizard moves between its
// pages (start, read error, ready to send, done).
#include <QList>
#include <QWidget>

#include "protocol/UserToImport.h"
#include "widgets/tool_widget/ToolWidget.h"

class MButton;
class QLabel;
class Response;
class SelectExistingFileField;
class ViewContext;

namespace user_actions_impl {

class ImportUsersWizard : public ToolWidget {
 public:
  ImportUsersWizard(ViewContext* viewContext, QWidget* parent);

  // Static entry point: callers pass only the context and get the wizard back.
  static ImportUsersWizard* popup(ViewContext* viewContext);

  ViewContext* viewContext() const { return m_viewContext; }
  const QString& jsonFilePath() const { return m_jsonFilePath; }
  void setJsonFilePath(const QString& path) { m_jsonFilePath = path; }

  void showStartPage();
  void showErrorPage(const QString& errorText);
  void showSendingPage(const QList<UserToImport>& users);
  void showDonePage();

  QSize sizeHint() const override;

 private:
  ViewContext* m_viewContext;
  // Kept here and not in the start page, because a page's file field lives only as long as that
  // page.
  QString m_jsonFilePath;
};

class ImportUsersStartPage : public QWidget {
  Q_OBJECT

 public:
  explicit ImportUsersStartPage(ImportUsersWizard* wizard);

  SelectExistingFileField* fileField() const { return m_fileField; }
  MButton* nextButton() const { return m_nextButton; }

 public slots:
  void adjustControls();
  // Belongs to the button exposed as nextButton(); the sending page has a slot of the same name
  // for its own import button.
  void onImportButtonClicked();

 private:
  ImportUsersWizard* m_wizard;
  QLabel* m_label;
  SelectExistingFileField* m_fileField;
  MButton* m_nextButton;
};

class ImportUsersJsonErrorPage : public QWidget {
 public:
  ImportUsersJsonErrorPage(const QString& errorText, ImportUsersWizard* wizard);

  QLabel* label() const { return m_label; }
  MButton* backButton() const { return m_backButton; }

 private:
  ImportUsersWizard* m_wizard;
  QLabel* m_label;
  MButton* m_backButton;
};

class ImportUsersSendingPage : public QWidget {
  Q_OBJECT

 public:
  ImportUsersSendingPage(const QList<UserToImport>& users, ImportUsersWizard* wizard);

  QLabel* label() const { return m_label; }
  MButton* backButton() const { return m_backButton; }
  MButton* importButton() const { return m_importButton; }

 public slots:
  void onBackButtonClicked();
  void onImportButtonClicked();
  // Takes the reply as a slot, so it arrives after onImportButtonClicked() has returned and the
  // page must still exist by then.
  void onResponse(const Response& response);

 private:
  ImportUsersWizard* m_wizard;
  // Held by value, so the page can send the users later, when the list passed to the constructor
  // may be gone.
  QList<UserToImport> m_users;
  QLabel* m_label;
  MButton* m_backButton;
  MButton* m_importButton;
};

class ImportUsersDonePage : public QWidget {
 public:
  explicit ImportUsersDonePage(ImportUsersWizard* wizard);

  QLabel* label() const { return m_label; }
  MButton* okButton() const { return m_okButton; }

 private:
  QLabel* m_label;
  MButton* m_okButton;
  ImportUsersWizard* m_wizard;
};

}  // namespace user_actions_impl
