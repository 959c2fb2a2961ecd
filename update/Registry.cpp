#include "update/Registry.h"

#include "update/RegFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace stoupe {

namespace {

QString rootName(Registry::Root root) {
    switch (root) {
    case Registry::Root::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case Registry::Root::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case Registry::Root::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case Registry::Root::None:
        break;
    }
    return QString();
}

RegDocument readStore() {
    QFile file(Registry::StorePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kRegFileCap)
        return {};
    return ParseRegText(file.read(kRegFileCap + 1));
}

bool writeStore(const RegDocument& document) {
    const QString path = Registry::StorePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes a temporary file beside the store and renames it over
    // the store on commit, so a crash never leaves a half-written store.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(SerializeRegText(document));
    return file.commit();
}

QString firstEnvironment(const char* lower, const char* upper) {
    QString value = qEnvironmentVariable(lower).trimmed();
    if (value.isEmpty())
        value = qEnvironmentVariable(upper).trimmed();
    return value;
}

// "http://user:secret@proxy.example:3128/" -> "proxy.example:3128".
QString proxyHostPort(QString url) {
    const qsizetype scheme = url.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        url = url.sliced(scheme + 3);
    const qsizetype slash = url.indexOf(u'/');
    if (slash >= 0)
        url.truncate(slash);
    const qsizetype at = url.lastIndexOf(u'@');
    if (at >= 0)
        url = url.sliced(at + 1);
    return url;
}

// The internet-settings key as the environment describes it; no key when the
// environment names neither a proxy nor exceptions.
std::optional<RegKey> internetSettingsFromEnvironment() {
    const QString proxy = proxyHostPort(firstEnvironment("http_proxy", "HTTP_PROXY"));
    const QString noProxy = firstEnvironment("no_proxy", "NO_PROXY");
    if (proxy.isEmpty() && noProxy.isEmpty())
        return std::nullopt;
    RegKey key;
    key.path = QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromLatin1(kInternetSettingsKey);
    key.set(QStringLiteral("ProxyEnable"), RegistryValue(uint32_t(proxy.isEmpty() ? 0 : 1)));
    if (!proxy.isEmpty())
        key.set(QStringLiteral("ProxyServer"), RegistryValue(proxy));
    if (!noProxy.isEmpty()) {
        QStringList names;
        for (const QString& name : noProxy.split(u',')) {
            if (!name.trimmed().isEmpty())
                names.append(name.trimmed());
        }
        key.set(QStringLiteral("ProxyOverride"), RegistryValue(names.join(u';')));
    }
    return key;
}

bool isInternetSettings(Registry::Root root, const QString& key) {
    return root == Registry::Root::CurrentUser &&
           key.compare(QLatin1String(kInternetSettingsKey), Qt::CaseInsensitive) == 0;
}

} // namespace

QString Registry::StorePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/vellamor-stoupe/registry.reg");
}

QString Registry::fullPath() const {
    QString key = m_keyName;
    while (key.startsWith(u'\\'))
        key.remove(0, 1);
    while (key.endsWith(u'\\'))
        key.chop(1);
    return key.isEmpty() ? rootName(m_root) : rootName(m_root) + u'\\' + key;
}

void Registry::open(Root root, const QString& sKey) {
    m_root = Root::None;
    m_keyName.clear();
    m_fromEnvironment = false;

    m_root = root;
    m_keyName = sKey;
    RegDocument store = readStore();
    const QString path = fullPath();
    if (store.exists(path))
        return;
    if (isInternetSettings(root, sKey) && internetSettingsFromEnvironment()) {
        m_fromEnvironment = true;
        return;
    }
    if (!m_ro) {
        store.findOrAdd(path);
        if (writeStore(store))
            return;
    }
    m_root = Root::None;
    m_keyName.clear();
}

RegistryValue Registry::QueryValue(const QString& sValueName) const {
    if (m_root == Root::None)
        return {};
    const RegDocument store = readStore();
    if (const RegKey* key = store.find(fullPath())) {
        const RegEntry* entry = key->find(sValueName);
        return entry ? entry->value : RegistryValue();
    }
    if (m_fromEnvironment) {
        if (const auto key = internetSettingsFromEnvironment()) {
            const RegEntry* entry = key->find(sValueName);
            return entry ? entry->value : RegistryValue();
        }
    }
    return {};
}

void Registry::SaveValueSz(const QString& sValueName, const QString& sValue) {
    if (m_root == Root::None || m_ro)
        return;
    RegDocument store = readStore();
    const QString path = fullPath();
    if (!store.find(path) && m_fromEnvironment) {
        // The key answered from the environment becomes a stored key with
        // the environment's values.
        if (const auto key = internetSettingsFromEnvironment())
            store.keys.append(*key);
    }
    store.findOrAdd(path).set(sValueName, RegistryValue(sValue));
    writeStore(store);
}

int16_t GlobalTimeout() {
    Registry settings;
    settings.RO(true);
    settings.UserKeyName(QString::fromLatin1(kProgramKey));
    const auto value = settings.QueryValue(QStringLiteral("GlobalTimeout")).toInt16();
    return value && *value > 0 ? *value : 30;
}

} // namespace stoupe
