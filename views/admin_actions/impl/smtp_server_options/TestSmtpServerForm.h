#pragma once
// The form from which an administrator has the server send a test e-mail through its stored SMTP
// settings, with the server's verdict under the Send button.
#include <QWidget>

class EmailAddressField;
class MButton;
class MLabel;
class QLabel;
class Response;
class ViewContext;

namespace admin_actions_impl {

class TestSmtpServerForm : public QWidget {
  Q_OBJECT

 public:
  TestSmtpServerForm(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext, QWidget* opener);

  EmailAddressField* recipientField() const { return m_recipientField; }
  MButton* sendButton() const { return m_sendButton; }
  MLabel* resultLabel() const { return m_resultLabel; }

 public slots:
  void sendTestSmtpServerRequest();
  void onTestSmtpServerResponse(const Response& response);

 private:
  void createControls();
  void connectControls();
  void layoutControls();

  ViewContext* m_viewContext;
  QLabel* m_descriptionLabel = nullptr;
  EmailAddressField* m_recipientField = nullptr;
  MButton* m_sendButton = nullptr;
  MLabel* m_resultLabel = nullptr;
};

}  // namespace admin_actions_impl
