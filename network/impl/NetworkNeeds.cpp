#include "network/NetworkNeeds.h"

#include "network/ServerCertificatePinStore.h"

ServerCertificatePinStore* NetworkNeeds::serverCertificatePinStore() const { return ServerCertificatePinStore::instance(); }

#include "network/moc_NetworkNeeds.cpp"
