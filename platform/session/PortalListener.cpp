/*
 * Hands each portal signal to the stored callback, its value still wrapped as a QDBusVariant
 * inside a QVariant.
 */
#include "platform/session/PortalListener.h"

#include <utility>

PortalListener::PortalListener(Changed changed, QObject* parent)
    : QObject(parent)
    , m_changed(std::move(changed))
{
}

void PortalListener::OnSettingChanged(const QString& settingNamespace, const QString& key, const QDBusVariant& value)
{
    m_changed(settingNamespace, key, QVariant::fromValue(value));
}
