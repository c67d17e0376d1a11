#pragma once
// The texts of the administration windows, in the current display language.
class QString;

namespace admin_actions_impl::Msg {

const QString& useSslConnectionForDirectoryServer();
const QString& changeServiceAccountPassword();
const QString& synchronizeUsersEvery();
const QString& minutes();
const QString& directoryServerHost();
const QString& directoryServerPort();
const QString& serviceAccountPasswordInfo();
const QString& serviceAccountDn();
const QString& serviceAccountDnInfo();
const QString& baseDnForUserAuthentication();
const QString& baseDnInfo();
const QString& attributeNameForUserAuthentication();
const QString& attributeNameInfo();
const QString& fieldMappingCaption();
const QString& fieldMappingInfo();
const QString& authenticateUsersViaDirectoryServer();
const QString& directoryServer();
const QString& fieldMapping();
const QString& directoryServerOptions();
const QString& apply();
const QString& revert();
const QString& pushNotifications();
const QString& pushNotificationsPurpose();
const QString& pushNotificationsServices();
const QString& pushNotificationsSecurity();
const QString& enablePushNotifications();
const QString& pushNotificationOptions();
const QString& testPushNotifications();
const QString& myself();
const QString& allUsers();
const QString& pushNotificationsTest();
const QString& sendTestPushNotificationTo();
const QString& serverCrashReports();
const QString& deleteCrashReports();
const QString& crashReportsWillBeRemoved();
const QString& simulateServerCrash();
const QString& simulatingShutsTheServerDown();
const QString& simulateCrashInMainThread();
const QString& simulateCrashInWorkerThread();
const QString& changePrivateKeyPassword();
const QString& sslCertificate();
const QString& sslCertificateFormatInfo();
const QString& privateKey();
const QString& serverSideSslOptions();
const QString& serverSslOptions();
const QString& serverHealth();
const QString& userSelfRegistration();
const QString& enableUserSelfRegistration();
const QString& confirmUserEmailUponRegistration();
const QString& configureSmtpServerHint();
const QString& selfRegistrationInfo();
const QString& smtpServerOptions();
const QString& smtpServerHost();
const QString& smtpServerPort();
const QString& smtpUserName();
const QString& senderEmailAddress();
const QString& senderDisplayName();
const QString& unencryptedConnectionAllowed();
const QString& unencryptedConnectionWarning();
const QString& protocol();
const QString& testSmtpServer();
const QString& smtpServerSettings();
const QString& smtpServerTestForm();
const QString& smtpTestDescription();
const QString& sendTestEmailToRecipient();
const QString& multipleAddressesInfo();
const QString& send();

}  // namespace admin_actions_impl::Msg
