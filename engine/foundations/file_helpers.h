// File listing, unique file names and the user's special folders. File names
// are the system's own (UTF-8 bytes); folders end in '/'. None of these raises.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// File attributes as the listing tests them: read-only (the user may not
// write the file), hidden (a name starting with '.'), directory, and archive
// (every entry that is not a directory).
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;

// The entries of a folder that match the mask ('*' and '?', case ignored;
// "*.*" matches every name) as a comma text of full names, in name order,
// followed by the subfolders' own lists when recursing. With attributes 0
// every file is listed and no folder; otherwise an entry is listed when its
// attributes share a bit with them. Subfolders are only entered when their
// names match the mask.
std::string ListFilesCommaText(std::string_view folder, std::string_view mask, int attributes, bool recurse);

// The comma text of a list: an item holding a blank, a comma or a double
// quote is quoted, inner quotes doubled.
std::string CommaTextOf(const std::vector<std::string>& items);

// The first name + extension (name + n + extension, or name + "[n]" +
// extension, for n = 1, 2, ...) that does not exist in the folder; a name and
// extension both empty give "noname", and a candidate of 256 bytes or more is
// cut from the end of the name to 255. The folder (ending in '/') is put in
// front when withFolder is set.
std::string UniqueFileName(std::string_view folder, std::string_view name, std::string_view extension,
                           bool withFolder, bool bracketStyle);

// Writes a file through a temporary file beside it and a rename, so that the
// file is always either the old one or the whole new one; false on failure.
bool WriteFileAtomically(const std::string& file, std::string_view contents);

// Shell folder ids the suite asks for.
inline constexpr int kFolderDesktop = 0;
inline constexpr int kFolderPrograms = 2;
inline constexpr int kFolderCommonPrograms = 23;
inline constexpr int kFolderCommonDesktop = 25;
inline constexpr int kFolderAppData = 26;

// The folder of a shell folder id, with a trailing '/', or empty for an id
// without one: the desktop (XDG_DESKTOP_DIR), the user's and the system's
// application menus, and the user's application-data folder (XDG_DATA_HOME).
// The common desktop is the user's desktop.
std::string GetSpecialFolder(int folderId);

}  // namespace vrk
