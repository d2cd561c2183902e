/*
 * Reads a service address from the settings and rebuilds it from its parts, so a path, query or
 * user name written there is dropped.
 */
#include "omx/web/ServiceAddress.h"

#include "omx/Logging.h"
#include "omx/Settings.h"

namespace omx {

QUrl serviceAddress(const QString &key, const QString &defaultAddress)
{
    const QString configured = Settings::instance()->value(key, defaultAddress).toString();
    QUrl service(configured, QUrl::StrictMode);
    const QString scheme = service.scheme().toLower();
    if (!service.isValid() || service.host().isEmpty() || (scheme != "https" && scheme != "http")) {
        qCWarning(RV_FRAMEWORK) << "service address not usable, taking the default:" << key << configured;
        service = QUrl(defaultAddress);
    }
    QUrl url;
    url.setScheme(service.scheme().toLower());
    url.setHost(service.host());
    // port() is -1 when none was given, and setPort(-1) likewise leaves it out.
    url.setPort(service.port());
    return url;
}

} // namespace omx
