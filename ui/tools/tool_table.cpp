#include "tools/tool_table.h"

#include "tools/ellipse_tool.h"
#include "tools/fill_tool.h"
#include "tools/filled_ellipse_tool.h"
#include "tools/filled_rectangle_tool.h"
#include "tools/line_tool.h"
#include "tools/pencil_tool.h"
#include "tools/rectangle_tool.h"
#include "tools/select_tool.h"

namespace {

template <class TKind>
std::unique_ptr<TTool> Make(TToolContext& context) {
  return std::make_unique<TKind>(context);
}

const TToolRow Rows[] = {
    {dtPencil, "TbPencil", "Pencil", pgPencil, Qt::Key_B, &Make<TPencilTool>},
    {dtLine, "TbLine", "Line", pgLine, Qt::Key_L, &Make<TLineTool>},
    {dtRectangle, "TbRectangle", "Rectangle", pgRectangle, Qt::Key_U, &Make<TRectangleTool>},
    {dtFilledRectangle, "TbFilledRectangle", "Filled rectangle", pgFilledRectangle, Qt::SHIFT | Qt::Key_U,
     &Make<TFilledRectangleTool>},
    {dtEllipse, "TbEllipse", "Ellipse", pgEllipse, Qt::Key_E, &Make<TEllipseTool>},
    {dtFilledEllipse, "TbFilledEllipse", "Filled ellipse", pgFilledEllipse, Qt::SHIFT | Qt::Key_E,
     &Make<TFilledEllipseTool>},
    {dtFill, "TbFill", "Fill", pgFill, Qt::Key_G, &Make<TFillTool>},
    {dtSelect, "TbSelect", "Select", pgSelect, Qt::Key_S, &Make<TSelectTool>},
};

}  // namespace

std::span<const TToolRow> ToolTable() { return Rows; }

const TToolRow& ToolRow(TDrawTool kind) {
  for (const TToolRow& row : Rows)
    if (row.Kind == kind) return row;
  return Rows[0];
}
