#ifndef RV_OMX_SERVICEADDRESS_H
#define RV_OMX_SERVICEADDRESS_H

#include <QUrl>

namespace omx {

// The address of a web service as a setting of omx::Settings: only scheme,
// host and port are taken, and only http or https; anything else gives the
// default address.
QUrl serviceAddress(const QString &key, const QString &defaultAddress);

} // namespace omx

#endif
