#pragma once

#include <QByteArray>
#include <QString>

namespace stoupe {

// zavtool build: writes a stamped acquisition file in save mode through the
// program's own writer from a JSON description:
//   {"fields": {"szFirstName": "Ann", "nDOBDay": 3, ...},
//    "front": "front.jpg" or null, "profile": "profile.jpg" or null,
//    "rightProfile": true,
//    "points": {"front": [[uidID, x, y, nTag], ...], "profile": [...]}}
// Fields not given are 0; the header, point sets and block table are the
// writer's and cannot be given. Photographs are read as the photo pages read
// them, so the file holds their bytes; a relative name is taken from
// `descriptionFolder`, the description's own folder.
struct ZavBuildResult {
    int status = 1;           // the exit status: 0 written, 1 otherwise
    QString descriptionError; // what is wrong with the description
    QString saveFailure;      // a failed save: its code, then the heading and text the wizard shows
};
ZavBuildResult buildZavFile(const QByteArray& descriptionJson, const QString& descriptionFolder,
                            const QString& out);

} // namespace stoupe
