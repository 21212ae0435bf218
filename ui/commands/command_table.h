#pragma once
// Every command of the menus as one table: where it stands, its object name, caption with
// access key, shortcut, Tag, when it is enabled and which handler runs it, with what the
// handler needs to know of it. The menus, their shortcuts and the enabled states are all built
// from it; a shared handler finds its command's row by the sender, never by arithmetic.

#include <QKeyCombination>
#include <span>

#include "history/plane_step.h"

// The menus and submenus, in the order of the bar.
enum class TMenuId { File, Recent, Edit, Shift, Flip, Rotate, Clipboard, Frame, View, Bar };

// The handlers, named as the program names them.
enum class THandler {
  None,  // a separator or a submenu
  MiNewClick,
  MiOpenClick,
  MiSaveClick,
  MiSaveAsClick,
  MiImportClick,
  MiExportClick,
  MiExportSourceClick,
  MiImportImageClick,
  MiExportImageClick,
  MiExitClick,
  MiUndoClick,
  MiRedoClick,
  MiEditClick,
  MiShiftClick,
  MiFlipClick,
  MiRotateClick,
  MiClipboardClick,
  MiGenStdMaskClick,
  MiSelectAllClick,
  MiDeselectClick,
  MiCropClick,
  MiTrimClick,
  MiPasteImageClick,
  MiInsertFrameClick,
  MiDuplicateFrameClick,
  MiDeleteFrameClick,
  MiCopyFrameClick,
  MiPasteFrameClick,
  MiPrevFrameClick,
  MiNextFrameClick,
  MiFirstFrameClick,
  MiLastFrameClick,
  MiSelectAllFramesClick,
  MiFramePropertiesClick,
  MiNewTagClick,
  MiViewClick,
  MiViewFitClick,
  MiOnionSkinClick,
  MenuAboutClick,
};

// When an item is enabled.
enum class TWhen {
  Always,
  Masked,          // the sprite has a mask
  CanUndo,
  CanRedo,
  Modified,        // there are unsaved changes
  FrameToAdd,      // fewer than 128 frames
  FrameToDelete,   // more than one frame
  FrameClip,       // a frame has been copied
  FrameBefore,     // the current frame is not the first
  FrameAfter,      // the current frame is not the last in use
  Selection,       // cells are selected
};

// Which planes a plane command works on.
enum class TPlanes { Sprite, Mask, Both };

// What the Edit and Clipboard handlers do.
enum class TEditOperation { None, Copy, Paste, Merge, Clear, Invert, Transform, CopyToClipboard, PasteFromClipboard };

enum class TRowKind { Item, Separator, Submenu, Check };

struct TCommandRow {
  TMenuId Menu;
  TRowKind Kind;
  const char* Name;     // the object name
  const char* Caption;  // with its access key; none for a separator
  QKeyCombination Key;
  int Tag;
  TWhen When;
  THandler Handler;
  TMenuId Opens = TMenuId::Bar;  // a submenu's own menu
  TEditOperation Operation = TEditOperation::None;
  TPlanes Planes = TPlanes::Sprite;
  TPlaneCommand Command = TPlaneCommand::Clear;  // of a Transform
  int Zoom = 0;                                  // of a View item: screen pixels per cell
  QKeyCombination OtherKey{};                    // a second shortcut; the menu shows the first
};

// The rows in menu order.
std::span<const TCommandRow> CommandTable();

// The row of the item named `name`; null for no item of the table.
const TCommandRow* CommandRow(const char* name);
