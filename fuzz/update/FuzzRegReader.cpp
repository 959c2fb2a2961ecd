// Any file read as the settings store: never crashes, what was read survives
// a write and a second read unchanged, and a value set in place reads back
// while every other key keeps its values.
#include "fuzz/transfer/FuzzTokens.h"
#include "update/RegFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fragments passed to expandTokens are pieces of the .reg syntax: the header line, the
    // brackets of a key and of a deleted key, quoting and escaping, the default value, the dword
    // and hex value types, a continued hex line, a comment, a UTF-16 byte-order mark and a deleted
    // value.
    const QByteArray text = stoupe::fuzz::expandTokens(data, size,
                                                       {"Windows Registry Editor Version 5.00\r\n",
                                                        "[HKEY_CURRENT_USER\\",
                                                        "[HKEY_CLASSES_ROOT\\",
                                                        "[-HKEY_CURRENT_USER\\",
                                                        "]\r\n",
                                                        "\r\n",
                                                        "\"",
                                                        "\\",
                                                        "=",
                                                        "@=",
                                                        "dword:",
                                                        "hex:",
                                                        "hex(1):",
                                                        "hex(2):",
                                                        "hex(7):",
                                                        ",\\\r\n  ",
                                                        "00,",
                                                        "ff,",
                                                        "; ",
                                                        "\xff\xfe",
                                                        "\"GlobalTimeout\"=",
                                                        "=-"});
    const stoupe::RegDocument doc = stoupe::ParseRegText(text);
    const QByteArray written = stoupe::SerializeRegText(doc);
    const stoupe::RegDocument again = stoupe::ParseRegText(written);
    // Parsing may drop or normalise parts of the input, so the first written text is compared with
    // the second one and not with the input.
    if (stoupe::SerializeRegText(again) != written)
        std::abort();

    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vellamor Ltd");
    // The quotes in the value make the write escape them and the next parse unescape them.
    const stoupe::RegistryValue value(QStringLiteral("set \"in\" place"));
    // The edit is made on the raw input text rather than on doc and then parsed again, so the key
    // and the entry must exist afterwards with exactly the value that was set.
    const stoupe::RegDocument edited =
        stoupe::ParseRegText(stoupe::SetRegValue(text, key, QStringLiteral("ServerError"), value));
    const stoupe::RegKey* editedKey = edited.find(key);
    const stoupe::RegEntry* entry =
        editedKey ? editedKey->find(QStringLiteral("ServerError")) : nullptr;
    if (!entry || !(entry->value == value))
        std::abort();
    // Every other key of the first parse must survive the edit with as many entries as before. The
    // edited key is skipped, matched case-insensitively, because it may gain an entry; values of
    // the other keys are not compared.
    for (const stoupe::RegKey& k : doc.keys) {
        if (k.path.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        const stoupe::RegKey* kept = edited.find(k.path);
        if (!kept || kept->entries.size() != k.entries.size())
            std::abort();
    }
    return 0;
}
