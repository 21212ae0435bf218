#pragma once
// The Edit menu's commands on a selection: Copy, Paste, Merge, Clear, Invert, Shift, Flip and
// Rotate of the selected cells instead of the whole plane, and the clipboard's copy and paste
// of a region. Each that changes pixels is one step, done as floating pixels lifted, changed and
// put down again; Paste makes floating pixels to move and put down.

class TDialogs;
class TEditorSession;
struct TCommandRow;

// True when the row's command was done on the selection, or (a Paste of a region copied
// before, with nothing selected) at the plane's top left; false when it is for the whole plane.
bool RunOnSelection(TEditorSession& session, TDialogs& dialogs, const TCommandRow& row);
