#include "update/Registry.h"

#include "update/RegFile.h"
#include "update/StoreLock.h"
#include "update/XdgFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>
#include <optional>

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

// The store's bytes; nullopt when a file is there that cannot be read whole
// (not a regular file, no permission, above the size cap, a read error). A
// missing store reads as empty.
std::optional<QByteArray> readStoreBytes() {
    const QString path = Registry::StorePath();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QByteArray();
    return ReadRegularFile(path, kRegFileCap);
}

// What queries see: a store that cannot be read holds nothing.
RegDocument readStore() {
    const auto bytes = readStoreBytes();
    return bytes ? ParseRegText(*bytes) : RegDocument();
}

// Reads, changes and replaces the store under the store's lock. Nothing is
// written when the store cannot be read (its content would be lost) or the
// lock cannot be had; QSaveFile writes a temporary file beside the store and
// renames it over the store on commit, so a failed write (a full disk) and a
// crash leave the old store as it was.
bool updateStore(const std::function<QByteArray(const QByteArray&)>& change) {
    const QString path = Registry::StorePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const StoreLock lock(path + QStringLiteral(".lock"));
    if (!lock.held())
        return false;
    const auto before = readStoreBytes();
    if (!before)
        return false;
    const QByteArray after = change(*before);
    if (after == *before && QFileInfo::exists(path))
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(after) != after.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString firstEnvironment(const char* lower, const char* upper) {
    QString value = qEnvironmentVariable(lower).trimmed();
    if (value.isEmpty())
        value = qEnvironmentVariable(upper).trimmed();
    return value;
}

// "http://user:secret@proxy.example:3128/" -> "proxy.example:3128"; an IPv6
// address keeps its brackets ("http://[::1]:3128" -> "[::1]:3128"). The
// credentials end at the last "@", so an unencoded "/" in a password does
// not end the address early.
QString proxyHostPort(QString url) {
    const qsizetype scheme = url.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        url = url.sliced(scheme + 3);
    const qsizetype at = url.lastIndexOf(u'@');
    if (at >= 0)
        url = url.sliced(at + 1);
    for (const QChar end : {u'/', u'?', u'#'}) {
        const qsizetype cut = url.indexOf(end);
        if (cut >= 0)
            url.truncate(cut);
    }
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
    return ConfigFolders().first() + QStringLiteral("/vellamor-stoupe/registry.reg");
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
    const RegDocument store = readStore();
    const QString path = fullPath();
    if (store.exists(path))
        return;
    if (isInternetSettings(root, sKey) && internetSettingsFromEnvironment()) {
        m_fromEnvironment = true;
        return;
    }
    if (!m_ro && updateStore([&](const QByteArray& text) { return AddRegKey(text, path); }))
        return;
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
    const QString path = fullPath();
    const bool fromEnvironment = m_fromEnvironment;
    updateStore([&](const QByteArray& before) {
        QByteArray text = before;
        if (fromEnvironment && !ParseRegText(text).find(path)) {
            // The key answered from the environment becomes a stored key with
            // the environment's values.
            if (const auto key = internetSettingsFromEnvironment()) {
                for (const RegEntry& e : key->entries)
                    text = SetRegValue(text, path, e.name, e.value);
            }
        }
        return SetRegValue(text, path, sValueName, RegistryValue(sValue));
    });
}

RegistryValue ProgramSetting(const QString& name) {
    Registry settings;
    settings.RO(true);
    settings.UserKeyName(QString::fromLatin1(kProgramKey));
    return settings.QueryValue(name);
}

QString ProgramSettingText(const QString& name) {
    const RegistryValue value = ProgramSetting(name);
    return value.isText() ? value.text().trimmed() : QString();
}

int16_t GlobalTimeout() {
    const auto value = ProgramSetting(QStringLiteral("GlobalTimeout")).toInt16();
    return value && *value > 0 ? *value : 30;
}

} // namespace stoupe
