#include "views/user_view_kit/UserProfileFieldsForm.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "look/date_time_duration/MDateEdit.h"
#include "look/ui_control_change_watcher/UiControlChangeWatcher.h"
#include "model_types/UserProperties.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MTextField.h"

namespace user_view_kit_impl {
namespace profile_form {

// Phone numbers and profile links are few and short: one line separated by commas. Addresses
// are several lines each, so an empty line parts them.
const QString kListSeparator = QStringLiteral(", ");
const QString kAddressSeparator = QStringLiteral("\r\n\r\n");
// The multi-line editors show this many lines of the form's font.
constexpr int kTextEditorLines = 5;

const QString& titleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Titel")},
      {Tr::English, QStringLiteral("Title")},
      {Tr::Spanish, QStringLiteral("Título")},
      {Tr::French, QStringLiteral("Titre")},
      {Tr::Hungarian, QStringLiteral("Titulus")},
      {Tr::Romanian, QStringLiteral("Titlu")},
      {Tr::Russian, QStringLiteral("Обращение")},
      {Tr::Turkish, QStringLiteral("Unvan")},
      {Tr::Ukrainian, QStringLiteral("Звернення")},
      {Tr::Chinese, QStringLiteral("称谓")},
  });
  return tr.text();
}

const QString& firstNameText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Vorname")},
      {Tr::English, QStringLiteral("First Name")},
      {Tr::Spanish, QStringLiteral("Nombre")},
      {Tr::French, QStringLiteral("Prénom")},
      {Tr::Hungarian, QStringLiteral("Keresztnév")},
      {Tr::Romanian, QStringLiteral("Prenume")},
      {Tr::Russian, QStringLiteral("Имя")},
      {Tr::Turkish, QStringLiteral("Ad")},
      {Tr::Ukrainian, QStringLiteral("Ім'я")},
      {Tr::Chinese, QStringLiteral("名")},
  });
  return tr.text();
}

const QString& lastNameText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nachname")},
      {Tr::English, QStringLiteral("Last Name")},
      {Tr::Spanish, QStringLiteral("Apellido")},
      {Tr::French, QStringLiteral("Nom")},
      {Tr::Hungarian, QStringLiteral("Vezetéknév")},
      {Tr::Romanian, QStringLiteral("Nume")},
      {Tr::Russian, QStringLiteral("Фамилия")},
      {Tr::Turkish, QStringLiteral("Soyad")},
      {Tr::Ukrainian, QStringLiteral("Прізвище")},
      {Tr::Chinese, QStringLiteral("姓")},
  });
  return tr.text();
}

const QString& middleNameText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zweiter Vorname")},
      {Tr::English, QStringLiteral("Middle Name")},
      {Tr::Spanish, QStringLiteral("Segundo nombre")},
      {Tr::French, QStringLiteral("Deuxième prénom")},
      {Tr::Hungarian, QStringLiteral("Középső név")},
      {Tr::Romanian, QStringLiteral("Al doilea prenume")},
      {Tr::Russian, QStringLiteral("Отчество")},
      {Tr::Turkish, QStringLiteral("İkinci ad")},
      {Tr::Ukrainian, QStringLiteral("По батькові")},
      {Tr::Chinese, QStringLiteral("中间名")},
  });
  return tr.text();
}

const QString& nicknameText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Spitzname")},
      {Tr::English, QStringLiteral("Nickname")},
      {Tr::Spanish, QStringLiteral("Apodo")},
      {Tr::French, QStringLiteral("Surnom")},
      {Tr::Hungarian, QStringLiteral("Becenév")},
      {Tr::Romanian, QStringLiteral("Poreclă")},
      {Tr::Russian, QStringLiteral("Псевдоним")},
      {Tr::Turkish, QStringLiteral("Takma ad")},
      {Tr::Ukrainian, QStringLiteral("Псевдонім")},
      {Tr::Chinese, QStringLiteral("昵称")},
  });
  return tr.text();
}

const QString& dateOfBirthText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Geburtsdatum")},
      {Tr::English, QStringLiteral("Date of Birth")},
      {Tr::Spanish, QStringLiteral("Fecha de nacimiento")},
      {Tr::French, QStringLiteral("Date de naissance")},
      {Tr::Hungarian, QStringLiteral("Születési dátum")},
      {Tr::Romanian, QStringLiteral("Data nașterii")},
      {Tr::Russian, QStringLiteral("Дата рождения")},
      {Tr::Turkish, QStringLiteral("Doğum tarihi")},
      {Tr::Ukrainian, QStringLiteral("Дата народження")},
      {Tr::Chinese, QStringLiteral("出生日期")},
  });
  return tr.text();
}

const QString& jobTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Berufsbezeichnung")},
      {Tr::English, QStringLiteral("Job Title")},
      {Tr::Spanish, QStringLiteral("Puesto")},
      {Tr::French, QStringLiteral("Poste")},
      {Tr::Hungarian, QStringLiteral("Beosztás")},
      {Tr::Romanian, QStringLiteral("Funcție")},
      {Tr::Russian, QStringLiteral("Должность")},
      {Tr::Turkish, QStringLiteral("Unvan (iş)")},
      {Tr::Ukrainian, QStringLiteral("Посада")},
      {Tr::Chinese, QStringLiteral("职位")},
  });
  return tr.text();
}

const QString& jobDepartmentText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Abteilung")},
      {Tr::English, QStringLiteral("Job Department")},
      {Tr::Spanish, QStringLiteral("Departamento")},
      {Tr::French, QStringLiteral("Service")},
      {Tr::Hungarian, QStringLiteral("Részleg")},
      {Tr::Romanian, QStringLiteral("Departament")},
      {Tr::Russian, QStringLiteral("Отдел")},
      {Tr::Turkish, QStringLiteral("Departman")},
      {Tr::Ukrainian, QStringLiteral("Відділ")},
      {Tr::Chinese, QStringLiteral("部门")},
  });
  return tr.text();
}

const QString& jobDescriptionText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Tätigkeitsbeschreibung")},
      {Tr::English, QStringLiteral("Job Description")},
      {Tr::Spanish, QStringLiteral("Descripción del puesto")},
      {Tr::French, QStringLiteral("Description du poste")},
      {Tr::Hungarian, QStringLiteral("Munkaköri leírás")},
      {Tr::Romanian, QStringLiteral("Descrierea postului")},
      {Tr::Russian, QStringLiteral("Описание должности")},
      {Tr::Turkish, QStringLiteral("İş tanımı")},
      {Tr::Ukrainian, QStringLiteral("Опис посади")},
      {Tr::Chinese, QStringLiteral("职位描述")},
  });
  return tr.text();
}

const QString& phoneNumberText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Telefonnummer")},
      {Tr::English, QStringLiteral("Phone Number")},
      {Tr::Spanish, QStringLiteral("Número de teléfono")},
      {Tr::French, QStringLiteral("Numéro de téléphone")},
      {Tr::Hungarian, QStringLiteral("Telefonszám")},
      {Tr::Romanian, QStringLiteral("Număr de telefon")},
      {Tr::Russian, QStringLiteral("Номер телефона")},
      {Tr::Turkish, QStringLiteral("Telefon numarası")},
      {Tr::Ukrainian, QStringLiteral("Номер телефону")},
      {Tr::Chinese, QStringLiteral("电话号码")},
  });
  return tr.text();
}

const QString& emailAddressText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("E-Mail-Adresse")},
      {Tr::English, QStringLiteral("Email Address")},
      {Tr::Spanish, QStringLiteral("Correo electrónico")},
      {Tr::French, QStringLiteral("Adresse e-mail")},
      {Tr::Hungarian, QStringLiteral("E-mail cím")},
      {Tr::Romanian, QStringLiteral("Adresă de e-mail")},
      {Tr::Russian, QStringLiteral("Адрес эл. почты")},
      {Tr::Turkish, QStringLiteral("E-posta adresi")},
      {Tr::Ukrainian, QStringLiteral("Адреса ел. пошти")},
      {Tr::Chinese, QStringLiteral("电子邮件地址")},
  });
  return tr.text();
}

const QString& socialProfileText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Profil in sozialen Netzwerken")},
      {Tr::English, QStringLiteral("Social Network Profile")},
      {Tr::Spanish, QStringLiteral("Perfil en redes sociales")},
      {Tr::French, QStringLiteral("Profil de réseau social")},
      {Tr::Hungarian, QStringLiteral("Közösségi profil")},
      {Tr::Romanian, QStringLiteral("Profil de rețea socială")},
      {Tr::Russian, QStringLiteral("Профиль в соцсети")},
      {Tr::Turkish, QStringLiteral("Sosyal ağ profili")},
      {Tr::Ukrainian, QStringLiteral("Профіль у соцмережі")},
      {Tr::Chinese, QStringLiteral("社交网络资料")},
  });
  return tr.text();
}

const QString& postalAddressText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Postanschrift")},
      {Tr::English, QStringLiteral("Postal Address")},
      {Tr::Spanish, QStringLiteral("Dirección postal")},
      {Tr::French, QStringLiteral("Adresse postale")},
      {Tr::Hungarian, QStringLiteral("Postacím")},
      {Tr::Romanian, QStringLiteral("Adresă poștală")},
      {Tr::Russian, QStringLiteral("Почтовый адрес")},
      {Tr::Turkish, QStringLiteral("Posta adresi")},
      {Tr::Ukrainian, QStringLiteral("Поштова адреса")},
      {Tr::Chinese, QStringLiteral("邮寄地址")},
  });
  return tr.text();
}

// The row's whole text as the one entry of its list: what the user typed is kept as it is,
// commas and line breaks included.
QList<QString> singleEntry(const MTextField* field) { return {field->text().trimmed()}; }

}  // namespace profile_form
}  // namespace user_view_kit_impl

UserProfileFieldsForm::UserProfileFieldsForm(QWidget* parent) : QWidget(parent) {
  namespace form = user_view_kit_impl::profile_form;
  m_title = createLineField(form::titleText());
  m_firstName = createLineField(form::firstNameText());
  m_lastName = createLineField(form::lastNameText());
  m_middleName = createLineField(form::middleNameText());
  m_nickname = createLineField(form::nicknameText());
  m_dateOfBirthLabel = new MLabel(form::dateOfBirthText(), this);
  m_dateOfBirthLabel->setTextContrastLevel(1);
  m_dateOfBirth = new MDateEdit(this);
  m_dateOfBirth->setDisplayFormat(QLocale::LongFormat);
  m_jobTitle = createLineField(form::jobTitleText());
  m_jobDepartment = createLineField(form::jobDepartmentText());
  m_jobDescription = createTextField(form::jobDescriptionText());
  m_phoneNumber = createLineField(form::phoneNumberText());
  m_emailAddress = createLineField(form::emailAddressText());
  m_socialProfileUrl = createLineField(form::socialProfileText());
  m_postalAddress = createTextField(form::postalAddressText());
  connectControls();
  relayout();
}

UserProfileFieldsForm::~UserProfileFieldsForm() = default;

MTextField* UserProfileFieldsForm::createLineField(const QString& caption) {
  auto* field = new MTextField(MTextField::LineEditor, this);
  field->setLabelText(caption);
  return field;
}

MTextField* UserProfileFieldsForm::createTextField(const QString& caption) {
  auto* field = new MTextField(MTextField::TextEditor, this);
  field->setLabelText(caption);
  field->editor()->setFixedHeight(user_view_kit_impl::profile_form::kTextEditorLines *
                                  QFontMetrics(font()).lineSpacing());
  return field;
}

QList<QWidget*> UserProfileFieldsForm::editors() const {
  return {m_title,    m_firstName,      m_lastName,    m_middleName,       m_nickname,
          m_dateOfBirth, m_jobTitle,    m_jobDepartment, m_jobDescription, m_phoneNumber,
          m_emailAddress, m_socialProfileUrl, m_postalAddress};
}

void UserProfileFieldsForm::connectControls() {
  m_changeWatcher = new UiControlChangeWatcher(this);
  m_changeWatcher->watch(editors());
  connect(m_changeWatcher, &UiControlChangeWatcher::changed, this, &UserProfileFieldsForm::changed);
}

void UserProfileFieldsForm::relayout() {
  delete layout();
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(dpi.dipToLogicalY(10));
  layout->setContentsMargins(dpi.dipToLogical(QMargins(0, 0, 10, 0)));
  layout->setAlignment(Qt::AlignTop);
  for (QWidget* field : {m_title, m_firstName, m_lastName, m_middleName, m_nickname}) {
    layout->addWidget(field);
  }
  auto* dateLayout = new QVBoxLayout();
  dateLayout->setSpacing(0);
  dateLayout->addWidget(m_dateOfBirthLabel);
  dateLayout->addWidget(m_dateOfBirth);
  layout->addLayout(dateLayout);
  for (QWidget* field : {m_jobTitle, m_jobDepartment, m_jobDescription, m_phoneNumber, m_emailAddress,
                         m_socialProfileUrl, m_postalAddress}) {
    layout->addWidget(field);
  }
  layout->addSpacing(2 * layout->spacing());
}

void UserProfileFieldsForm::loadFrom(const UserProperties& properties) {
  namespace form = user_view_kit_impl::profile_form;
  m_title->setText(properties.title());
  m_firstName->setText(properties.firstName());
  m_lastName->setText(properties.lastName());
  m_middleName->setText(properties.middleName());
  m_nickname->setText(properties.nickname());
  // A profile without a date of birth keeps none: the edit shows it as undefined, so saving the
  // form does not invent one.
  m_dateOfBirth->setDate(properties.dateOfBirth().isValid() ? properties.dateOfBirth() : QDate());
  m_jobTitle->setText(properties.jobTitle());
  m_jobDepartment->setText(properties.jobDepartment());
  m_jobDescription->setText(properties.jobDescription());
  m_phoneNumber->setText(properties.phoneNumbers().join(form::kListSeparator));
  m_emailAddress->setText(properties.emailAddress());
  m_socialProfileUrl->setText(properties.socialProfileUrls().join(form::kListSeparator));
  m_postalAddress->setText(properties.postalAddresses().join(form::kAddressSeparator));
}

void UserProfileFieldsForm::saveTo(UserProperties* properties) const {
  namespace form = user_view_kit_impl::profile_form;
  properties->setTitle(m_title->text().trimmed());
  properties->setFirstName(m_firstName->text().trimmed());
  properties->setLastName(m_lastName->text().trimmed());
  properties->setMiddleName(m_middleName->text().trimmed());
  properties->setNickname(m_nickname->text().trimmed());
  properties->setDateOfBirth(m_dateOfBirth->date());
  properties->setJobTitle(m_jobTitle->text().trimmed());
  properties->setJobDepartment(m_jobDepartment->text().trimmed());
  properties->setJobDescription(m_jobDescription->text().trimmed());
  properties->setPhoneNumbers(form::singleEntry(m_phoneNumber));
  properties->setEmailAddress(m_emailAddress->text().trimmed());
  properties->setSocialProfileUrls(form::singleEntry(m_socialProfileUrl));
  properties->setPostalAddresses(form::singleEntry(m_postalAddress));
}

void UserProfileFieldsForm::setReadOnly(bool readOnly) {
  const Qt::FocusPolicy policy = readOnly ? Qt::ClickFocus : Qt::StrongFocus;
  for (MTextField* field : findChildren<MTextField*>()) {
    field->setReadOnly(readOnly);
    field->setFocusPolicy(policy);
    // Tabbing asks the editor, not the field it is the focus proxy of.
    field->editor()->setFocusPolicy(policy);
  }
  m_dateOfBirth->setReadOnly(readOnly);
}

#include "views/user_view_kit/moc_UserProfileFieldsForm.cpp"
