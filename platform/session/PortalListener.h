#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <functional>

// Takes the desktop portal's SettingChanged signal at a slot, as Qt's D-Bus hands signals on,
// and passes each setting's namespace, key and value to `changed`.
class PortalListener : public QObject {
    Q_OBJECT
public:
    using Changed = std::function<void(const QString& settingNamespace, const QString& key, const QVariant& value)>;

    PortalListener(Changed changed, QObject* parent);

public Q_SLOTS:
    void OnSettingChanged(const QString& settingNamespace, const QString& key, const QDBusVariant& value);

private:
    Changed m_changed;
};
