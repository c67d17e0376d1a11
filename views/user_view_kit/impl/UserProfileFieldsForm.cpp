/*
 * Builds the profile editors in a single column and moves text between them and a UserProperties
 * record. The constructor creates the controls, then hooks up the change watcher, then lays the
 * column out; the later two steps use the members set by the first. loadFrom() and saveTo() are
 * counterparts that name the same fields, so a new field needs a line in both, and a place in
 * editors() and relayout() too. The form keeps no copy of the record: between the two calls the
 * editors hold the values.
 */
#include "views/user_view_kit/UserProfileFieldsForm.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "model_types/UserProperties.h"
#include "widgets/date_time_duration/MDateEdit.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/ui_control_change_watcher/UiControlChangeWatcher.h"

namespace user_view_kit_impl {
namespace profile_form {

// Phone numbers and profile links are few and short: one line separated by commas. Addresses
// are several lines each, so an empty line parts them.
const QString kListSeparator = QStringLiteral(", ");
// The first line break ends the last line of one address and the second makes the empty line
// before the next.
const QString kAddressSeparator = QStringLiteral("\r\n\r\n");
// The multi-line editors show this many lines of the form's font.
constexpr int kTextEditorLines = 5;

// This title is the form of address that goes with a name, as the Russian and Ukrainian texts
// spell out; the position at work has its own caption in jobTitleText().
const QString& titleText() {
  // Static because the function returns a reference: the Tr is built at the first call and lives
  // on after the return, where a local one would be gone. The designated initialisers must follow
  // the order in which Tr's parameter declares its languages, so a new language goes in at its
  // declared place. The other caption functions work the same way.
  static const Tr tr({.de = "Titel",
                      .en = "Title",
                      .es = "Título",
                      .fr = "Titre",
                      .hu = "Titulus",
                      .ro = "Titlu",
                      .ru = "Обращение",
                      .tr = "Unvan",
                      .uk = "Звернення",
                      .zh = "称谓"});
  return tr.text();
}

const QString& firstNameText() {
  static const Tr tr({.de = "Vorname",
                      .en = "First Name",
                      .es = "Nombre",
                      .fr = "Prénom",
                      .hu = "Keresztnév",
                      .ro = "Prenume",
                      .ru = "Имя",
                      .tr = "Ad",
                      .uk = "Ім'я",
                      .zh = "名"});
  return tr.text();
}

const QString& lastNameText() {
  static const Tr tr({.de = "Nachname",
                      .en = "Last Name",
                      .es = "Apellido",
                      .fr = "Nom",
                      .hu = "Vezetéknév",
                      .ro = "Nume",
                      .ru = "Фамилия",
                      .tr = "Soyad",
                      .uk = "Прізвище",
                      .zh = "姓"});
  return tr.text();
}

const QString& middleNameText() {
  // The Russian and Ukrainian texts ask for the patronymic, the others for a second or middle
  // name.
  static const Tr tr({.de = "Zweiter Vorname",
                      .en = "Middle Name",
                      .es = "Segundo nombre",
                      .fr = "Deuxième prénom",
                      .hu = "Középső név",
                      .ro = "Al doilea prenume",
                      .ru = "Отчество",
                      .tr = "İkinci ad",
                      .uk = "По батькові",
                      .zh = "中间名"});
  return tr.text();
}

const QString& nicknameText() {
  static const Tr tr({.de = "Spitzname",
                      .en = "Nickname",
                      .es = "Apodo",
                      .fr = "Surnom",
                      .hu = "Becenév",
                      .ro = "Poreclă",
                      .ru = "Псевдоним",
                      .tr = "Takma ad",
                      .uk = "Псевдонім",
                      .zh = "昵称"});
  return tr.text();
}

const QString& dateOfBirthText() {
  static const Tr tr({.de = "Geburtsdatum",
                      .en = "Date of Birth",
                      .es = "Fecha de nacimiento",
                      .fr = "Date de naissance",
                      .hu = "Születési dátum",
                      .ro = "Data nașterii",
                      .ru = "Дата рождения",
                      .tr = "Doğum tarihi",
                      .uk = "Дата народження",
                      .zh = "出生日期"});
  return tr.text();
}

const QString& jobTitleText() {
  // Turkish uses the same word here as for the form of address in titleText(); the addition in
  // brackets, meaning work, tells the two rows apart.
  static const Tr tr({.de = "Berufsbezeichnung",
                      .en = "Job Title",
                      .es = "Puesto",
                      .fr = "Poste",
                      .hu = "Beosztás",
                      .ro = "Funcție",
                      .ru = "Должность",
                      .tr = "Unvan (iş)",
                      .uk = "Посада",
                      .zh = "职位"});
  return tr.text();
}

const QString& jobDepartmentText() {
  static const Tr tr({.de = "Abteilung",
                      .en = "Job Department",
                      .es = "Departamento",
                      .fr = "Service",
                      .hu = "Részleg",
                      .ro = "Departament",
                      .ru = "Отдел",
                      .tr = "Departman",
                      .uk = "Відділ",
                      .zh = "部门"});
  return tr.text();
}

const QString& jobDescriptionText() {
  static const Tr tr({.de = "Tätigkeitsbeschreibung",
                      .en = "Job Description",
                      .es = "Descripción del puesto",
                      .fr = "Description du poste",
                      .hu = "Munkaköri leírás",
                      .ro = "Descrierea postului",
                      .ru = "Описание должности",
                      .tr = "İş tanımı",
                      .uk = "Опис посади",
                      .zh = "职位描述"});
  return tr.text();
}

const QString& phoneNumberText() {
  // The caption is in the singular, though loadFrom() may put several numbers, separated by
  // commas, into this row.
  static const Tr tr({.de = "Telefonnummer",
                      .en = "Phone Number",
                      .es = "Número de teléfono",
                      .fr = "Numéro de téléphone",
                      .hu = "Telefonszám",
                      .ro = "Număr de telefon",
                      .ru = "Номер телефона",
                      .tr = "Telefon numarası",
                      .uk = "Номер телефону",
                      .zh = "电话号码"});
  return tr.text();
}

const QString& emailAddressText() {
  static const Tr tr({.de = "E-Mail-Adresse",
                      .en = "Email Address",
                      .es = "Correo electrónico",
                      .fr = "Adresse e-mail",
                      .hu = "E-mail cím",
                      .ro = "Adresă de e-mail",
                      .ru = "Адрес эл. почты",
                      .tr = "E-posta adresi",
                      .uk = "Адреса ел. пошти",
                      .zh = "电子邮件地址"});
  return tr.text();
}

const QString& socialProfileText() {
  static const Tr tr({.de = "Profil in sozialen Netzwerken",
                      .en = "Social Network Profile",
                      .es = "Perfil en redes sociales",
                      .fr = "Profil de réseau social",
                      .hu = "Közösségi profil",
                      .ro = "Profil de rețea socială",
                      .ru = "Профиль в соцсети",
                      .tr = "Sosyal ağ profili",
                      .uk = "Профіль у соцмережі",
                      .zh = "社交网络资料"});
  return tr.text();
}

const QString& postalAddressText() {
  static const Tr tr({.de = "Postanschrift",
                      .en = "Postal Address",
                      .es = "Dirección postal",
                      .fr = "Adresse postale",
                      .hu = "Postacím",
                      .ro = "Adresă poștală",
                      .ru = "Почтовый адрес",
                      .tr = "Posta adresi",
                      .uk = "Поштова адреса",
                      .zh = "邮寄地址"});
  return tr.text();
}

// The row's whole text as the one entry of its list: what the user typed is kept as it is,
// commas and line breaks included.
QList<QString> singleEntry(const MTextField* field) { return {field->text().trimmed()}; }

}  // namespace profile_form
}  // namespace user_view_kit_impl

// The controls are created in form order, and that matters beyond looks: Qt's default Tab order
// follows the order in which child widgets are created. A field inserted in the middle of the form
// should be created in the middle here as well.
UserProfileFieldsForm::UserProfileFieldsForm(QWidget* parent) : QWidget(parent) {
  namespace form = user_view_kit_impl::profile_form;
  m_title = createLineField(form::titleText());
  m_firstName = createLineField(form::firstNameText());
  m_lastName = createLineField(form::lastNameText());
  m_middleName = createLineField(form::middleNameText());
  m_nickname = createLineField(form::nicknameText());
  // The other captions belong to their MTextField; the date edit gets a separate label, which
  // relayout() has to keep next to it.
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
  // Must come after the last editor is created, since it reads the member pointers through
  // editors(); before that they hold no valid widget.
  connectControls();
  relayout();
}

UserProfileFieldsForm::~UserProfileFieldsForm() = default;

// Qt's parent rule owns the field: it is deleted with the form, so callers keep a plain pointer
// and never delete it.
MTextField* UserProfileFieldsForm::createLineField(const QString& caption) {
  auto* field = new MTextField(MTextField::LineEditor, this);
  field->setLabelText(caption);
  return field;
}

MTextField* UserProfileFieldsForm::createTextField(const QString& caption) {
  auto* field = new MTextField(MTextField::TextEditor, this);
  field->setLabelText(caption);
  // The height is fixed on the inner editor, not on the whole field, so the caption's room isn't
  // taken from the five lines. With a line spacing of 16 the editor is 80 high. The font is
  // measured once, when the field is created.
  field->editor()->setFixedHeight(user_view_kit_impl::profile_form::kTextEditorLines *
                                  QFontMetrics(font()).lineSpacing());
  return field;
}

// The order has to match the rows of relayout(), as hosts use it to lay out focus. The list is
// also what the change watcher observes: an editor left out here would be edited without changed()
// being emitted.
QList<QWidget*> UserProfileFieldsForm::editors() const {
  return {m_title,    m_firstName,      m_lastName,    m_middleName,       m_nickname,
          m_dateOfBirth, m_jobTitle,    m_jobDepartment, m_jobDescription, m_phoneNumber,
          m_emailAddress, m_socialProfileUrl, m_postalAddress};
}

void UserProfileFieldsForm::connectControls() {
  m_changeWatcher = new UiControlChangeWatcher(this);
  m_changeWatcher->watch(editors());
  // Signal connected to signal: an edit reported by the watcher goes out as the form's own
  // changed(), without a slot between.
  connect(m_changeWatcher, &UiControlChangeWatcher::changed, this, &UserProfileFieldsForm::changed);
}

void UserProfileFieldsForm::relayout() {
  // A widget can have only one layout, and Qt refuses a second while the first is set. Deleting
  // the old one removes the nested date layout with it but not the controls, which are children of
  // the form. On the first call there is no layout yet, and deleting null does nothing.
  delete layout();
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(dpi.dipToLogicalY(10));
  layout->setContentsMargins(dpi.dipToLogical(QMargins(0, 0, 10, 0)));
  // Keeps the rows together at the top when the form is given more height than it needs.
  layout->setAlignment(Qt::AlignTop);
  for (QWidget* field : {m_title, m_firstName, m_lastName, m_middleName, m_nickname}) {
    layout->addWidget(field);
  }
  auto* dateLayout = new QVBoxLayout();
  // Without a spacing of its own a nested layout takes over its parent's, which would push the
  // caption away from its date edit.
  dateLayout->setSpacing(0);
  dateLayout->addWidget(m_dateOfBirthLabel);
  dateLayout->addWidget(m_dateOfBirth);
  layout->addLayout(dateLayout);
  for (QWidget* field : {m_jobTitle, m_jobDepartment, m_jobDescription, m_phoneNumber, m_emailAddress,
                         m_socialProfileUrl, m_postalAddress}) {
    layout->addWidget(field);
  }
  // Leaves a gap below the last row, twice the spacing between rows: 20 when that spacing is 10.
  layout->addSpacing(2 * layout->spacing());
}

// Overwrites all thirteen editors, so nothing of a previously shown profile stays behind: a field
// empty in the record empties its editor.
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
  // The list becomes one line: the entries "12" and "34" show as "12, 34", and an empty list shows
  // as an empty row.
  m_phoneNumber->setText(properties.phoneNumbers().join(form::kListSeparator));
  m_emailAddress->setText(properties.emailAddress());
  m_socialProfileUrl->setText(properties.socialProfileUrls().join(form::kListSeparator));
  m_postalAddress->setText(properties.postalAddresses().join(form::kAddressSeparator));
}

// The record must exist, as the pointer is used unchecked. Passing the record that was loaded
// keeps the values the form doesn't show. Text is trimmed at both ends only: " Ann  Mary " is
// stored as "Ann  Mary" with its inner spaces, and a field of nothing but spaces is stored as
// empty.
void UserProfileFieldsForm::saveTo(UserProperties* properties) const {
  namespace form = user_view_kit_impl::profile_form;
  properties->setTitle(m_title->text().trimmed());
  properties->setFirstName(m_firstName->text().trimmed());
  properties->setLastName(m_lastName->text().trimmed());
  properties->setMiddleName(m_middleName->text().trimmed());
  properties->setNickname(m_nickname->text().trimmed());
  // Taken over as the edit gives it, with no fallback date put in its place.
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
  // Click focus takes a read-only field out of the Tab chain but still lets the mouse focus it.
  // Strong focus, for editing, accepts both.
  const Qt::FocusPolicy policy = readOnly ? Qt::ClickFocus : Qt::StrongFocus;
  // Finds the text fields by type at any depth below the form, so a new MTextField is covered
  // without a change here. It reaches just the fields that exist at the time of the call.
  for (MTextField* field : findChildren<MTextField*>()) {
    field->setReadOnly(readOnly);
    field->setFocusPolicy(policy);
    // Tabbing asks the editor, not the field it is the focus proxy of.
    field->editor()->setFocusPolicy(policy);
  }
  // The date edit isn't an MTextField and so isn't met by the loop; its focus policy stays as it
  // was.
  m_dateOfBirth->setReadOnly(readOnly);
}

#include "views/user_view_kit/moc_UserProfileFieldsForm.cpp"
