// File-dialog filters and default extensions, without Qt.
//
// The interface texts and the settings' format lists give a dialog's filter
// as "description|mask|description|mask..." with ";" between the masks of
// one entry ("Text files (*.txt)|*.TXT|All files (*.*)|*.*"). Qt takes one
// name filter per entry, with its patterns in the last parentheses of the
// name and blanks between them ("Text files (*.txt)"). Qt's own dialog
// matches patterns without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The Qt name filters of a filter text, one per description-and-mask pair:
// the description with its masks in parentheses. A description that ends in
// a parenthesised pattern list keeps it when it names the same patterns
// (case aside); otherwise that list is replaced by the masks. "*.*", which
// on this system would miss names without a dot, becomes "*". Empty pieces
// (a trailing "|") and a description without a mask are left out.
std::vector<std::u16string> QtNameFilters(std::u16string_view filter);

// The file name a save dialog gives back for a typed name: the default
// extension (without its dot) is added when the name's last part has no
// extension of its own; an empty extension adds nothing.
std::u16string WithDefaultExtension(std::u16string_view fileName, std::u16string_view extension);

}  // namespace vrk
