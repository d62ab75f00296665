// What assistive technology reads of the program's line edits: the cell editor, the count
// prompt's answer and the names dialog's fields.
//
// Qt's own interface for a line edit answers the text-attribute query with an empty run at
// every offset; Orca takes the run's end for the end of the text to read and drops the last
// character at the caret, so an opened cell holding «0,1» is heard as «0,». This interface is
// Qt's in all else, and its one run of attributes (none of them set) covers the whole text.
#pragma once

namespace windows {

// Makes every line edit built after the call known to assistive technology through the
// interface above. Call it before a line edit is named: naming may build the edit's
// interface, which is then kept. Calling it again does nothing.
void InstallLineEditAccessible();

} // namespace windows
