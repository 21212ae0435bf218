#pragma once
// The drawing tools of the tool bar; the value is the Tag of the tool's action and the number
// the settings file keeps, so a new tool goes at the end.

enum TDrawTool { dtPencil, dtLine, dtRectangle, dtFilledRectangle, dtFill, dtEllipse, dtFilledEllipse, dtSelect };
