#pragma once

// The settings store's file format, the REGEDIT 5 .reg text:
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\software\Vellamor Ltd\Apps\Vellamor Stoupe]
//   "GlobalTimeout"=dword:0000001e
//   "ServerError"="At ... = ..."
//   "Blob"=hex:01,02,ff
//   @="default value"
//
// ParseRegText reads as much as is sound: unreadable lines are skipped, never
// thrown on. Key paths and value names compare case-insensitively.
//
// ScanRegText keeps the text as its entries with their bytes, so that a
// change rewrites only the entry it concerns (SetRegValue, AddRegKey): a
// file edited by hand keeps its comments, deletions, unreadable lines, keys
// under other roots, encoding and line ends.

#include "update/RegistryValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace stoupe {

inline constexpr char kRegHeader[] = "Windows Registry Editor Version 5.00";
inline constexpr qsizetype kRegFileCap = 16 * 1024 * 1024; // larger files read as empty

struct RegEntry {
    QString name; // "" is the default value (@)
    RegistryValue value;
    QString raw; // the data as written, for kinds kept but not understood (hex(7)...)
};

struct RegKey {
    QString path; // full path with its root, e.g. "HKEY_CURRENT_USER\software\..."
    QList<RegEntry> entries;

    const RegEntry* find(const QString& name) const;
    void set(const QString& name, RegistryValue value, QString raw = QString());
};

struct RegDocument {
    QList<RegKey> keys;

    RegKey* find(const QString& path);
    const RegKey* find(const QString& path) const;
    RegKey& findOrAdd(const QString& path);
    // The key exists when it has a section of its own or one of a sub-key.
    bool exists(const QString& path) const;
};

RegDocument ParseRegText(QByteArrayView text);
QByteArray SerializeRegText(const RegDocument& document);

// One entry of the text: a section header (any line in brackets, which ends
// the section before it), a value with its continuation lines, or anything
// else (the header line, comments, blank and unreadable lines, values outside
// a known key).
struct RegLine {
    enum class Kind { Other, Section, Value };
    Kind kind = Kind::Other;
    QString path;    // Section and Value: the key; "" for a deletion or an unknown root
    RegEntry entry;  // Value
    QByteArray text; // the entry's bytes as they are in the file, line ends included
    // The file's last entry still ends in "\\": a line added after it would be
    // read as its continuation.
    bool open = false;
};

struct RegLines {
    enum class Encoding { Utf8, Utf8Bom, Utf16Le };
    Encoding encoding = Encoding::Utf8;
    QByteArray lineEnd = "\r\n"; // the file's own, for lines that are added
    QList<RegLine> lines;
    // A UTF-16 file of odd length: its last byte belongs to no character and
    // stays the file's last byte, after anything added.
    QByteArray oddByte;

    QByteArray bytes() const; // the whole file again
};

RegLines ScanRegText(QByteArrayView text);

// The value line as written: "name"=data or @=data.
QString RegValueLine(const RegEntry& entry);

// The text with the value set: its line replaced where the key last gives
// it, else added after the last value of the key's last section, else the
// key added at the end with the value under it.
QByteArray SetRegValue(QByteArrayView text, const QString& keyPath, const QString& name,
                       const RegistryValue& value);
// The text with a section for the key added at the end, unless it has one.
QByteArray AddRegKey(QByteArrayView text, const QString& keyPath);

} // namespace stoupe
