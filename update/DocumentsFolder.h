#pragma once

#include <QString>

namespace stoupe {

// The user's documents folder: XDG_DOCUMENTS_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs ("$HOME/..." or an absolute path, with the
// file's shell-style quoting undone), else $HOME/Documents. The folder is made
// when it is missing. Empty when there is no home folder, when the entry
// points at the home folder itself (the desktop's way of switching the folder
// off), or when the folder cannot be made.
QString MyDocumentsFolder();

} // namespace stoupe
