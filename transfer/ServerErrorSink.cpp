/*
 * Builds the sink backed by the program key: wanted reads StoreServerError on every call, so a
 * missing or non-positive value turns recording off, and keep writes the text as ServerError.
 */
#include "transfer/ServerErrorSink.h"

#include "update/Registry.h"

namespace stoupe {

ServerErrorSink ServerErrorSink::settingsStore() {
    return {[] {
                const auto store = ProgramSetting(QStringLiteral("StoreServerError")).toInt16();
                return store && *store > 0;
            },
            [](const QString& text) {
                Registry writer;
                writer.UserKeyName(QString::fromLatin1(kProgramKey));
                writer.SaveValueSz(QStringLiteral("ServerError"), text);
            }};
}

} // namespace stoupe
