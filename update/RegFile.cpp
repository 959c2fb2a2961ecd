/*
 * Reads and edits registry export text. ScanRegText cuts the bytes into logical entries (a section
 * header, a value, or anything else) and keeps each entry's exact bytes, so RegLines::bytes()
 * gives the input back unchanged. ParseRegText folds those entries into a RegDocument of keys and
 * values, comparing names without regard to case. SetRegValue and AddRegKey rescan the text and
 * change or add only the entries concerned, keeping the file's encoding, byte order mark and line
 * end. SerializeRegText instead writes a whole document afresh as UTF-8 with CRLF ends.
 */
#include "update/RegFile.h"

#include <QStringDecoder>
#include <QStringList>

namespace stoupe {

namespace {

// Only keys under these three roots are read: a section under any other root gets an empty path
// and its values are ignored. The spelling here is the one stored in paths.
const QStringList kRoots = {QStringLiteral("HKEY_CURRENT_USER"),
                            QStringLiteral("HKEY_LOCAL_MACHINE"),
                            QStringLiteral("HKEY_CLASSES_ROOT")};

// Roots, key paths and value names are all matched with this case-insensitive comparison.
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[HKEY_...\path]" to a path with its root spelt in capitals; "" when the
// section is not a key of a known root.
QString sectionPath(QStringView inner) {
    QString path = inner.trimmed().toString();
    while (path.endsWith(u'\\'))
        path = path.chopped(1).trimmed();
    const qsizetype slash = path.indexOf(u'\\');
    const QString root = slash < 0 ? path : path.first(slash);
    for (const QString& known : kRoots) {
        if (sameName(root, known))
            return known + path.sliced(root.size());
    }
    return QString();
}

// Reads a quoted text starting at pos (on the opening quote); advances pos
// past the closing quote. Only \\ and \" are escapes.
bool readQuoted(QStringView line, qsizetype& pos, QString& out) {
    if (pos >= line.size() || line[pos] != u'"')
        return false;
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return true;
        }
        // A backslash keeps whatever character follows it, so \n reads as n. A backslash as the
        // last character stays literal, and the text is then unterminated.
        if (c == u'\\' && pos + 1 < line.size()) {
            out += line[++pos];
            continue;
        }
        out += c;
    }
    // Reaching the end without a closing quote fails, which makes the whole line unreadable.
    return false;
}

// Takes comma-separated bytes of one or two hex digits each: "0a, ff" gives 0x0A 0xFF and an empty
// text gives no bytes, while "100", "0a,,ff" and a trailing comma fail.
bool parseHexBytes(QStringView text, QByteArray& out) {
    out.clear();
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    for (QStringView part : trimmed.split(u',')) {
        bool ok = false;
        const QStringView digits = part.trimmed();
        const uint v = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 2)
            return false;
        out.append(char(v));
    }
    return true;
}

// Builds little-endian code units from byte pairs. An odd last byte is ignored and ending zeros
// are dropped, so 41 00 42 00 00 00 gives "AB".
QString textFromUtf16(const QByteArray& bytes) {
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

// The value part after "=": false when it cannot be read (the line is skipped).
bool parseData(QStringView data, RegEntry& entry) {
    data = data.trimmed();
    if (data.startsWith(u'"')) {
        qsizetype pos = 0;
        QString text;
        // The quoted text must be the whole value: anything but blanks after the closing quote
        // makes the line unreadable.
        if (!readQuoted(data, pos, text) || !data.sliced(pos).trimmed().isEmpty())
            return false;
        entry.value = RegistryValue(text);
        return true;
    }
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const QStringView digits = data.sliced(6).trimmed();
        bool ok = false;
        const uint v = digits.toUInt(&ok, 16);
        // At most eight hex digits are allowed: "dword:0000002a" gives 42, while "dword:" alone or
        // nine digits fail.
        if (!ok || digits.size() > 8)
            return false;
        entry.value = RegistryValue(uint32_t(v));
        return true;
    }
    if (data.startsWith(u"hex", Qt::CaseInsensitive)) {
        const qsizetype colon = data.indexOf(u':');
        if (colon < 0)
            return false;
        // This is the part between "hex" and the colon: "" for binary, "(2)" for "hex(2):...". A
        // word like "hexagon" with no colon is not a value.
        const QStringView kind = data.first(colon).sliced(3);
        QByteArray bytes;
        if (!parseHexBytes(data.sliced(colon + 1), bytes))
            return false;
        if (kind.isEmpty()) {
            entry.value = RegistryValue(bytes);
        } else if (sameName(kind.toString(), QStringLiteral("(1)")) ||
                   sameName(kind.toString(), QStringLiteral("(2)"))) {
            // Plain and expandable strings written as UTF-16 bytes; the
            // expandable kind is not expanded.
            entry.value = RegistryValue(textFromUtf16(bytes));
            // raw keeps the value as read, so dataText writes it back with its own spelling. It is
            // the joined logical text, so a value once spread over continuation lines comes back
            // on one line.
            entry.raw = data.toString();
        } else if (sameName(kind.toString(), QStringLiteral("(4)")) && bytes.size() == 4) {
            // A double word spelt as its four bytes, lowest first.
            entry.value =
                RegistryValue(uint32_t(uchar(bytes[0])) | uint32_t(uchar(bytes[1])) << 8 |
                              uint32_t(uchar(bytes[2])) << 16 | uint32_t(uchar(bytes[3])) << 24);
            entry.raw = data.toString();
        } else {
            // Any other kind, or a (4) that is not four bytes long, keeps only raw, which is
            // enough to write the line back unchanged.
            entry.value = RegistryValue();
            entry.raw = data.toString();
        }
        return true;
    }
    return false;
}

bool parseValueLine(QStringView line, RegEntry& entry) {
    qsizetype pos = 0;
    // @ is the default value and is stored under an empty name, so RegValueLine writes an empty
    // name back as @.
    if (line.startsWith(u'@')) {
        entry.name.clear();
        pos = 1;
    } else if (!readQuoted(line, pos, entry.name)) {
        return false;
    }
    // Blanks may stand between the name and "=", as in "Path" = "x".
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    if (pos >= line.size() || line[pos] != u'=')
        return false;
    return parseData(line.sliced(pos + 1), entry);
}

// The inverse of readQuoted: C:\x becomes "C:\\x".
QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += c;
    }
    out += u'"';
    return out;
}

// Writes lower-case two-digit bytes without line wrapping: 0x0A 0xFF gives "0a,ff".
QString hexList(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += u',';
        out += QString::asprintf("%02x", uchar(bytes[i]));
    }
    return out;
}

QString dataText(const RegEntry& entry) {
    // A value read with its own spelling is written back as it was read.
    if (!entry.raw.isEmpty())
        return entry.raw;
    const RegistryValue& v = entry.value;
    if (v.isNumber())
        return QString::asprintf("dword:%08x", v.number());
    if (v.isBytes())
        return QStringLiteral("hex:") + hexList(v.bytes());
    const QString text = v.text();
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) { return c < u' '; });
    if (plain)
        return quoted(text);
    // Line breaks and other control characters cannot stand inside a quoted
    // text: such strings are written as UTF-16 bytes with their ending zero.
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    // The two zero bytes are the ending zero, which textFromUtf16 drops on reading. So "a\nb" goes
    // out as 61,00,0a,00,62,00,00,00 and comes back as the same text.
    bytes.append(2, '\0');
    return QStringLiteral("hex(1):") + hexList(bytes);
}

} // namespace

QString RegValueLine(const RegEntry& entry) {
    return (entry.name.isEmpty() ? QStringLiteral("@") : quoted(entry.name)) + u'=' +
           dataText(entry);
}

const RegEntry* RegKey::find(const QString& name) const {
    for (const RegEntry& e : entries) {
        if (sameName(e.name, name))
            return &e;
    }
    return nullptr;
}

// An existing value, found by case-insensitive name, keeps its first spelling and its place. Its
// raw is replaced too, so an empty raw drops the old spelling.
void RegKey::set(const QString& name, RegistryValue value, QString raw) {
    for (RegEntry& e : entries) {
        if (sameName(e.name, name)) {
            e.value = std::move(value);
            e.raw = std::move(raw);
            return;
        }
    }
    entries.append({name, std::move(value), std::move(raw)});
}

RegKey* RegDocument::find(const QString& path) {
    for (RegKey& k : keys) {
        if (sameName(k.path, path))
            return &k;
    }
    return nullptr;
}

const RegKey* RegDocument::find(const QString& path) const {
    return const_cast<RegDocument*>(this)->find(path);
}

bool RegDocument::exists(const QString& path) const {
    // The three roots always exist. Any other path exists when a key is that path or lies below
    // it, so a key "HKEY_CURRENT_USER\Software\A\B" alone makes "HKEY_CURRENT_USER\Software"
    // exist. The backslash in the prefix keeps "...\Soft" from matching "...\Software".
    if (kRoots.contains(path, Qt::CaseInsensitive))
        return true;
    const QString prefix = path + u'\\';
    return std::any_of(keys.begin(), keys.end(), [&](const RegKey& k) {
        return sameName(k.path, path) || k.path.startsWith(prefix, Qt::CaseInsensitive);
    });
}

RegKey& RegDocument::findOrAdd(const QString& path) {
    if (RegKey* k = find(path))
        return *k;
    // The returned reference points into keys, so appending another key may move it.
    keys.append({path, {}});
    return keys.last();
}

RegLines ScanRegText(QByteArrayView bytes) {
    RegLines scan;
    QByteArray bom;
    // FF FE marks UTF-16LE and EF BB BF marks UTF-8 with a mark; any other start leaves the
    // RegLines default encoding. The mark's bytes become the start of the first entry's text, so
    // bytes() puts them back.
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE) {
        scan.encoding = RegLines::Encoding::Utf16Le;
        bom = bytes.first(2).toByteArray();
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        scan.encoding = RegLines::Encoding::Utf8Bom;
        bom = bytes.first(3).toByteArray();
    }
    const bool utf16 = scan.encoding == RegLines::Encoding::Utf16Le;
    // An odd trailing byte cannot form a UTF-16 unit, so it is set aside and bytes() appends it
    // after all lines.
    if (utf16 && bytes.size() % 2 != 0) {
        scan.oddByte = bytes.last(1).toByteArray();
        bytes.chop(1);
    }

    // The physical lines, each with its LF; the last one may be empty.
    QList<QByteArrayView> raw;
    const qsizetype unit = utf16 ? 2 : 1;
    qsizetype start = bom.size();
    // Starting after the mark keeps UTF-16 units aligned, so a 0A byte counts as a line feed only
    // as the low byte of a unit whose high byte is zero.
    for (qsizetype i = start; i + unit <= bytes.size(); i += unit) {
        if (bytes[i] == '\n' && (!utf16 || bytes[i + 1] == 0)) {
            raw.append(bytes.sliced(start, i + unit - start));
            start = i + unit;
        }
    }
    raw.append(bytes.sliced(start));
    // Only the first line decides the line end used for new lines: a bare LF there gives "\n",
    // otherwise the RegLines default stays.
    if (!raw.isEmpty() && raw[0].endsWith(utf16 ? QByteArrayView("\n\0", 2) : "\n") &&
        !raw[0].endsWith(utf16 ? QByteArrayView("\r\0\n\0", 4) : "\r\n"))
        scan.lineEnd = "\n";

    // Each line is decoded on its own: a sequence cut at the end of a line (or
    // of the file) reads as a replacement character, whatever follows later.
    QStringDecoder decoder(utf16 ? QStringDecoder::Utf16LE : QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless);
    QString current; // the key of the section being read, "" outside one
    QString logical;
    QByteArray text = bom;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QString line = decoder(raw[i]);
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // All physical lines of one logical entry gather their bytes here, so every input byte
        // other than a set-aside odd byte lands in exactly one entry.
        text += raw[i];
        // A value may go on over several lines, each but the last ending in "\".
        logical += logical.isEmpty() ? line : line.trimmed();
        if (logical.endsWith(u'\\') && !logical.trimmed().startsWith(u'[') && i + 1 < raw.size()) {
            logical.chop(1);
            continue;
        }
        RegLine entry;
        entry.text = std::exchange(text, QByteArray());
        // An entry is still open only when the file's last line ends in a backslash, has no line
        // feed after it and is not a section header.
        entry.open = logical.endsWith(u'\\') && !logical.trimmed().startsWith(u'[');
        const QString entryText = logical.trimmed();
        logical.clear();
        if (entryText.startsWith(u'[')) {
            entry.kind = RegLine::Kind::Section;
            // A deletion ("[-...]") or an unclosed header gets an empty path. current takes that
            // empty path too, so the values below it are not read.
            if (entryText.endsWith(u']') && !entryText.startsWith(QStringLiteral("[-")))
                entry.path = sectionPath(QStringView(entryText).sliced(1, entryText.size() - 2));
            current = entry.path;
        } else if (!current.isEmpty() && !entryText.startsWith(u';') &&
                   parseValueLine(entryText, entry.entry)) {
            entry.kind = RegLine::Kind::Value;
            entry.path = current;
        }
        scan.lines.append(std::move(entry));
    }
    return scan;
}

QByteArray RegLines::bytes() const {
    // For unedited lines, this gives the input back byte for byte.
    QByteArray out;
    for (const RegLine& line : lines)
        out += line.text;
    return out + oddByte;
}

RegDocument ParseRegText(QByteArrayView bytes) {
    RegDocument doc;
    // Text above kRegFileCap gives an empty document.
    if (bytes.size() > kRegFileCap)
        return doc;
    for (const RegLine& line : ScanRegText(bytes).lines) {
        if (line.path.isEmpty())
            continue; // the header, comments, deletions and unreadable lines
        // Each section with a path makes a key, even one without values. A key repeated in the
        // file is merged, and for a value named twice the later one is kept.
        RegKey& key = doc.findOrAdd(line.path);
        if (line.kind == RegLine::Kind::Value)
            key.set(line.entry.name, line.entry.value, line.entry.raw);
    }
    return doc;
}

namespace {

QByteArray encoded(const RegLines& scan, const QString& text) {
    if (scan.encoding != RegLines::Encoding::Utf16Le)
        return text.toUtf8();
    // UTF-16 files get the string's own 16-bit units without a mark; every other file gets UTF-8.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray lineEndOf(const RegLines& scan) {
    return encoded(scan, QString::fromLatin1(scan.lineEnd));
}

// The line end a line's bytes finish with, in the file's encoding ("" when none).
QByteArray endOf(const RegLines& scan, const QByteArray& text) {
    // CRLF is tried before LF, so a CRLF end is not taken as a bare LF.
    for (const char* end : {"\r\n", "\n"}) {
        const QByteArray bytes = encoded(scan, QString::fromLatin1(end));
        if (text.endsWith(bytes))
            return bytes;
    }
    return {};
}

// Makes sure the last entry before `index` ends its line, so that what is
// inserted at `index` starts a line of its own.
void endLineBefore(RegLines& scan, qsizetype index) {
    for (qsizetype i = index - 1; i >= 0; --i) {
        // Empty entries, such as the piece after a final line feed, are passed over.
        if (scan.lines[i].text.isEmpty())
            continue;
        if (endOf(scan, scan.lines[i].text).isEmpty())
            scan.lines[i].text += lineEndOf(scan);
        return;
    }
}

RegLine newLine(const RegLines& scan, const QString& text) {
    RegLine line;
    line.text = encoded(scan, text) + lineEndOf(scan);
    return line;
}

// A new section at the end of the file, after an empty line; a file that was
// empty gets the header line first.
void appendKey(RegLines& scan, const QString& keyPath, const QString& firstValue) {
    const bool empty = std::all_of(scan.lines.begin(), scan.lines.end(),
                                   [](const RegLine& l) { return l.text.isEmpty(); });
    QString text;
    if (empty) {
        // An empty file starts with the header, then the blank line that comes before every new
        // section.
        text = QString::fromLatin1(kRegHeader) + QString::fromLatin1(scan.lineEnd);
    } else {
        endLineBefore(scan, scan.lines.size());
        // An open last entry takes the next line as its continuation: a
        // comment mark ends it without making it readable (no value ends in
        // ";"), so the key below stays a key of its own.
        if (!scan.lines.isEmpty() && scan.lines.last().open)
            text = QStringLiteral(";");
    }
    // For example, key HKEY_CURRENT_USER\Software\X with value line "a"="b" in a CRLF file adds a
    // blank line, then [HKEY_CURRENT_USER\Software\X], then "a"="b", each ended by CRLF.
    text += QString::fromLatin1(scan.lineEnd) + u'[' + keyPath + u']';
    if (!firstValue.isEmpty())
        text += QString::fromLatin1(scan.lineEnd) + firstValue;
    scan.lines.append(newLine(scan, text));
}

} // namespace

QByteArray SetRegValue(QByteArrayView text, const QString& keyPath, const QString& name,
                       const RegistryValue& value) {
    RegLines scan = ScanRegText(text);
    RegEntry entry{name, value, QString()};
    const QString line = RegValueLine(entry);
    qsizetype lastSection = -1;
    // Searching backwards finds the last value of that name in the key, which is the one
    // ParseRegText keeps, and also finds the key's last section.
    for (qsizetype i = scan.lines.size() - 1; i >= 0; --i) {
        const RegLine& l = scan.lines[i];
        if (!sameName(l.path, keyPath))
            continue;
        if (l.kind == RegLine::Kind::Value && sameName(l.entry.name, name)) {
            // The replaced entry keeps the line end of its last physical line. If it spread over
            // continuation lines, all of them give way to the single new line.
            scan.lines[i].text = encoded(scan, line) + endOf(scan, l.text);
            return scan.bytes();
        }
        if (l.kind == RegLine::Kind::Section && lastSection < 0)
            lastSection = i;
    }
    if (lastSection < 0) {
        // A key with no section of its own gets a new section at the end, with the value in it.
        appendKey(scan, keyPath, line);
        return scan.bytes();
    }
    qsizetype at = lastSection + 1;
    // The new value goes after the last value of the key's last section, so comments and blank
    // lines that follow that value stay after it. With no values, it goes right after the header.
    for (qsizetype i = at; i < scan.lines.size() && scan.lines[i].kind != RegLine::Kind::Section;
         ++i) {
        if (scan.lines[i].kind == RegLine::Kind::Value)
            at = i + 1;
    }
    endLineBefore(scan, at);
    scan.lines.insert(at, newLine(scan, line));
    return scan.bytes();
}

QByteArray AddRegKey(QByteArrayView text, const QString& keyPath) {
    RegLines scan = ScanRegText(text);
    for (const RegLine& l : scan.lines) {
        if (l.kind == RegLine::Kind::Section && sameName(l.path, keyPath))
            return text.toByteArray();
    }
    appendKey(scan, keyPath, QString());
    return scan.bytes();
}

QByteArray SerializeRegText(const RegDocument& document) {
    // The whole document is written anew: the header and a blank line, then each key with its
    // values and a blank line, all as UTF-8 without a mark and with CRLF ends. Values kept with a
    // raw spelling go out as they were read.
    QString out = QString::fromLatin1(kRegHeader) + QStringLiteral("\r\n\r\n");
    for (const RegKey& key : document.keys) {
        out += u'[' + key.path + QStringLiteral("]\r\n");
        for (const RegEntry& e : key.entries)
            out += RegValueLine(e) + QStringLiteral("\r\n");
        out += QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace stoupe
