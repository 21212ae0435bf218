#include "commands/command_table.h"

#include <cstring>

namespace {

constexpr QKeyCombination Ctrl(Qt::Key key) { return Qt::CTRL | key; }
constexpr QKeyCombination CtrlShift(Qt::Key key) { return Qt::CTRL | Qt::SHIFT | key; }
constexpr QKeyCombination CtrlAlt(Qt::Key key) { return Qt::CTRL | Qt::ALT | key; }
constexpr QKeyCombination Alt(Qt::Key key) { return Qt::ALT | key; }
constexpr QKeyCombination AltShift(Qt::Key key) { return Qt::ALT | Qt::SHIFT | key; }
constexpr QKeyCombination NoKey{};

// A command on a plane of the current frame; the mask's items need a masked sprite.
constexpr TCommandRow PlaneItem(TMenuId menu, THandler handler, const char* name, const char* caption,
                                QKeyCombination key, int tag, TEditOperation operation, TPlanes planes,
                                TPlaneCommand command = TPlaneCommand::Clear) {
  const TWhen when = planes == TPlanes::Sprite ? TWhen::Always : TWhen::Masked;
  return {menu, TRowKind::Item, name, caption, key, tag, when, handler, TMenuId::Bar, operation, planes, command};
}

constexpr TCommandRow Item(TMenuId menu, const char* name, const char* caption, QKeyCombination key, int tag,
                           TWhen when, THandler handler) {
  return {menu, TRowKind::Item, name, caption, key, tag, when, handler};
}

// An item with a second key beside the one the menu shows.
constexpr TCommandRow KeysItem(TMenuId menu, const char* name, const char* caption, QKeyCombination key,
                               QKeyCombination otherKey, TWhen when, THandler handler) {
  return {menu,         TRowKind::Item,       name,         caption, key, 0, when, handler, TMenuId::Bar,
          TEditOperation::None, TPlanes::Sprite, TPlaneCommand::Clear, 0, otherKey};
}

constexpr TCommandRow Check(TMenuId menu, const char* name, const char* caption, QKeyCombination key, int tag,
                            TWhen when, THandler handler) {
  return {menu, TRowKind::Check, name, caption, key, tag, when, handler};
}

constexpr TCommandRow Separator(TMenuId menu, const char* name) {
  return {menu, TRowKind::Separator, name, nullptr, NoKey, 0, TWhen::Always, THandler::None};
}

constexpr TCommandRow Submenu(TMenuId menu, const char* name, const char* caption, TMenuId opens) {
  return {menu, TRowKind::Submenu, name, caption, NoKey, 0, TWhen::Always, THandler::None, opens};
}

constexpr TCommandRow EditItem(const char* name, const char* caption, QKeyCombination key, int tag,
                               TEditOperation operation, TPlanes planes) {
  return PlaneItem(TMenuId::Edit, THandler::MiEditClick, name, caption, key, tag, operation, planes);
}

constexpr TCommandRow ClipboardItem(const char* name, const char* caption, QKeyCombination key, int tag,
                                    TEditOperation operation, TPlanes planes) {
  return PlaneItem(TMenuId::Clipboard, THandler::MiClipboardClick, name, caption, key, tag, operation, planes);
}

constexpr TCommandRow ShiftItem(const char* name, const char* caption, QKeyCombination key, int tag, TPlanes planes,
                                TPlaneCommand command) {
  return PlaneItem(TMenuId::Shift, THandler::MiShiftClick, name, caption, key, tag, TEditOperation::Transform, planes,
                   command);
}

constexpr TCommandRow FlipItem(const char* name, const char* caption, QKeyCombination key, int tag, TPlanes planes,
                               TPlaneCommand command) {
  return PlaneItem(TMenuId::Flip, THandler::MiFlipClick, name, caption, key, tag, TEditOperation::Transform, planes,
                   command);
}

constexpr TCommandRow RotateItem(const char* name, const char* caption, QKeyCombination key, int tag, TPlanes planes,
                                 TPlaneCommand command) {
  return PlaneItem(TMenuId::Rotate, THandler::MiRotateClick, name, caption, key, tag, TEditOperation::Transform,
                   planes, command);
}

constexpr TCommandRow Zoom(const char* name, const char* caption, QKeyCombination key, int zoom) {
  return {TMenuId::View, TRowKind::Check,      name,           caption,              key, zoom, TWhen::Always,
          THandler::MiViewClick, TMenuId::Bar, TEditOperation::None, TPlanes::Sprite, TPlaneCommand::Clear, zoom};
}

constexpr TPlanes Sprite = TPlanes::Sprite;
constexpr TPlanes Mask = TPlanes::Mask;
constexpr TPlanes Both = TPlanes::Both;

// Tags: the plane items 0 .. 9 (sprite and mask in turn), Shift 11 .. 14 (sprite), 21 .. 24
// (mask), 61 .. 64 (both), Flip 31 .. 36, Rotate 41 .. 46, Clipboard 51 .. 54, View the zoom.
const TCommandRow Rows[] = {
    // the menu bar
    Submenu(TMenuId::Bar, "MenuFile", "&File", TMenuId::File),
    Submenu(TMenuId::Bar, "MenuEdit", "&Edit", TMenuId::Edit),
    Submenu(TMenuId::Bar, "MenuFrame", "F&rame", TMenuId::Frame),
    Submenu(TMenuId::Bar, "MenuView", "&View", TMenuId::View),
    Item(TMenuId::Bar, "MenuAbout", "About...", NoKey, 0, TWhen::Always, THandler::MenuAboutClick),
    // File
    Item(TMenuId::File, "MiNew", "&New", Ctrl(Qt::Key_N), 0, TWhen::Always, THandler::MiNewClick),
    Item(TMenuId::File, "MiOpen", "&Open...", Ctrl(Qt::Key_O), 0, TWhen::Always, THandler::MiOpenClick),
    Submenu(TMenuId::File, "MiOpenRecent", "Open &recent", TMenuId::Recent),
    Item(TMenuId::File, "MiSave", "&Save", Ctrl(Qt::Key_S), 0, TWhen::Modified, THandler::MiSaveClick),
    Item(TMenuId::File, "MiSaveAs", "Save &as...", CtrlShift(Qt::Key_S), 0, TWhen::Always, THandler::MiSaveAsClick),
    Separator(TMenuId::File, "N3"),
    Item(TMenuId::File, "MiImport", "&Import...", Ctrl(Qt::Key_B), 0, TWhen::Always, THandler::MiImportClick),
    Item(TMenuId::File, "MiExport", "&Export...", Ctrl(Qt::Key_E), 0, TWhen::Always, THandler::MiExportClick),
    Item(TMenuId::File, "MiExportSource", "Export so&urce...", NoKey, 0, TWhen::Always, THandler::MiExportSourceClick),
    Item(TMenuId::File, "MiImportImage", "Import i&mage...", NoKey, 0, TWhen::Always, THandler::MiImportImageClick),
    Item(TMenuId::File, "MiExportImage", "Export ima&ge...", NoKey, 0, TWhen::Always, THandler::MiExportImageClick),
    Separator(TMenuId::File, "N1"),
    Item(TMenuId::File, "MiExit", "E&xit", Alt(Qt::Key_F4), 0, TWhen::Always, THandler::MiExitClick),
    // Edit: the plane items, sprite and mask in turn
    Item(TMenuId::Edit, "MiUndo", "&Undo", Ctrl(Qt::Key_Z), 0, TWhen::CanUndo, THandler::MiUndoClick),
    Item(TMenuId::Edit, "MiRedo", "&Redo", CtrlShift(Qt::Key_Z), 0, TWhen::CanRedo, THandler::MiRedoClick),
    Separator(TMenuId::Edit, "N6"),
    EditItem("MiCopySprite", "&Copy sprite", Ctrl(Qt::Key_C), 0, TEditOperation::Copy, Sprite),
    EditItem("MiCopyMask", "C&opy mask", CtrlShift(Qt::Key_C), 1, TEditOperation::Copy, Mask),
    EditItem("MiPasteSprite", "&Paste to sprite", Ctrl(Qt::Key_V), 2, TEditOperation::Paste, Sprite),
    EditItem("MiPasteMask", "P&aste to mask", CtrlShift(Qt::Key_V), 3, TEditOperation::Paste, Mask),
    Item(TMenuId::Edit, "MiPasteImage", "Paste &image", CtrlShift(Qt::Key_P), 0, TWhen::Always,
         THandler::MiPasteImageClick),
    EditItem("MiMergeSprite", "&Merge with sprite", Ctrl(Qt::Key_M), 4, TEditOperation::Merge, Sprite),
    EditItem("MiMergeMask", "M&erge with mask", CtrlShift(Qt::Key_M), 5, TEditOperation::Merge, Mask),
    EditItem("MiClearSprite", "C&lear sprite", Ctrl(Qt::Key_X), 6, TEditOperation::Clear, Sprite),
    EditItem("MiClearMask", "Clear mas&k", CtrlShift(Qt::Key_X), 7, TEditOperation::Clear, Mask),
    EditItem("MiInvertSprite", "&Invert sprite", Ctrl(Qt::Key_I), 8, TEditOperation::Invert, Sprite),
    EditItem("MiInvertMask", "I&nvert mask", CtrlShift(Qt::Key_I), 9, TEditOperation::Invert, Mask),
    Separator(TMenuId::Edit, "N13"),
    Item(TMenuId::Edit, "MiSelectAll", "Select &all", Ctrl(Qt::Key_A), 0, TWhen::Always, THandler::MiSelectAllClick),
    Item(TMenuId::Edit, "MiDeselect", "&Deselect", CtrlShift(Qt::Key_A), 0, TWhen::Selection,
         THandler::MiDeselectClick),
    Item(TMenuId::Edit, "MiCrop", "Cro&p to selection", NoKey, 0, TWhen::Selection, THandler::MiCropClick),
    Item(TMenuId::Edit, "MiTrim", "&Trim", NoKey, 0, TWhen::Always, THandler::MiTrimClick),
    Separator(TMenuId::Edit, "N4"),
    Submenu(TMenuId::Edit, "MiShiftSprite", "&Shift", TMenuId::Shift),
    Submenu(TMenuId::Edit, "MiFlip", "&Flip", TMenuId::Flip),
    Submenu(TMenuId::Edit, "MiRotate", "&Rotate", TMenuId::Rotate),
    Separator(TMenuId::Edit, "N5"),
    Submenu(TMenuId::Edit, "MiClipboard", "Clip&board", TMenuId::Clipboard),
    Separator(TMenuId::Edit, "N2"),
    Item(TMenuId::Edit, "MiGenStdMask", "&Generate standard mask", Ctrl(Qt::Key_G), 0, TWhen::Masked,
         THandler::MiGenStdMaskClick),
    // Edit > Shift
    ShiftItem("MiShiftSprite1", "Sprite &up", Ctrl(Qt::Key_U), 11, Sprite, TPlaneCommand::ShiftUp),
    ShiftItem("MiShiftMask1", "Mask u&p", CtrlShift(Qt::Key_U), 21, Mask, TPlaneCommand::ShiftUp),
    ShiftItem("MiShiftSprite2", "Sprite &left", Ctrl(Qt::Key_L), 12, Sprite, TPlaneCommand::ShiftLeft),
    ShiftItem("MiShiftMask2", "Mask l&eft", CtrlShift(Qt::Key_L), 22, Mask, TPlaneCommand::ShiftLeft),
    ShiftItem("MiShiftSprite3", "Sprite &right", Ctrl(Qt::Key_R), 13, Sprite, TPlaneCommand::ShiftRight),
    ShiftItem("MiShiftMask3", "Mask r&ight", CtrlShift(Qt::Key_R), 23, Mask, TPlaneCommand::ShiftRight),
    ShiftItem("MiShiftSprite4", "Sprite &down", Ctrl(Qt::Key_D), 14, Sprite, TPlaneCommand::ShiftDown),
    ShiftItem("MiShiftMask4", "Mask d&own", CtrlShift(Qt::Key_D), 24, Mask, TPlaneCommand::ShiftDown),
    Separator(TMenuId::Shift, "N8"),
    ShiftItem("MiShiftBoth1", "Sprite &and mask up", AltShift(Qt::Key_U), 61, Both, TPlaneCommand::ShiftUp),
    ShiftItem("MiShiftBoth2", "Sprite and mask le&ft", AltShift(Qt::Key_L), 62, Both, TPlaneCommand::ShiftLeft),
    ShiftItem("MiShiftBoth3", "Sprite and mask ri&ght", AltShift(Qt::Key_R), 63, Both, TPlaneCommand::ShiftRight),
    ShiftItem("MiShiftBoth4", "Sprite and mask do&wn", AltShift(Qt::Key_D), 64, Both, TPlaneCommand::ShiftDown),
    // Edit > Flip: the Horizontal items exchange top and bottom, the Vertical items left and right
    FlipItem("MiFlipSpriteHorizontal", "Sprite &horizontal", Ctrl(Qt::Key_Q), 31, Sprite, TPlaneCommand::FlipTopBottom),
    FlipItem("MiFlipMaskHorizontal", "Mask h&orizontal", CtrlShift(Qt::Key_Q), 32, Mask, TPlaneCommand::FlipTopBottom),
    FlipItem("MiFlipSpriteVertical", "Sprite &vertical", Ctrl(Qt::Key_W), 33, Sprite, TPlaneCommand::FlipLeftRight),
    FlipItem("MiFlipMaskVertical", "Mask v&ertical", CtrlShift(Qt::Key_W), 34, Mask, TPlaneCommand::FlipLeftRight),
    Separator(TMenuId::Flip, "N9"),
    FlipItem("MiFlipBothHorizontal", "Sprite and mask hori&zontal", AltShift(Qt::Key_Q), 35, Both,
             TPlaneCommand::FlipTopBottom),
    FlipItem("MiFlipBothVertical", "Sprite and mask ver&tical", AltShift(Qt::Key_W), 36, Both,
             TPlaneCommand::FlipLeftRight),
    // Edit > Rotate
    RotateItem("MiRotateSprite90", "Sprite &90\u00B0", Ctrl(Qt::Key_T), 41, Sprite, TPlaneCommand::Rotate90),
    RotateItem("MiRotateMask90", "Mask 9&0\u00B0", CtrlShift(Qt::Key_T), 42, Mask, TPlaneCommand::Rotate90),
    RotateItem("MiRotateSprite180", "Sprite &180\u00B0", Ctrl(Qt::Key_Y), 43, Sprite, TPlaneCommand::Rotate180),
    RotateItem("MiRotateMask180", "Mask 1&80\u00B0", CtrlShift(Qt::Key_Y), 44, Mask, TPlaneCommand::Rotate180),
    Separator(TMenuId::Rotate, "N10"),
    RotateItem("MiRotateBoth90", "Sprite &and mask 90\u00B0", AltShift(Qt::Key_T), 45, Both, TPlaneCommand::Rotate90),
    RotateItem("MiRotateBoth180", "Sprite and &mask 180\u00B0", AltShift(Qt::Key_Y), 46, Both,
               TPlaneCommand::Rotate180),
    // Edit > Clipboard
    ClipboardItem("MiCopySpriteClip", "&Copy sprite to clipboard", Alt(Qt::Key_C), 51,
                  TEditOperation::CopyToClipboard, Sprite),
    ClipboardItem("MiCopyMaskClip", "C&opy mask to clipboard", AltShift(Qt::Key_C), 52,
                  TEditOperation::CopyToClipboard, Mask),
    ClipboardItem("MiPasteSpriteClip", "&Paste from clipboard to sprite", Alt(Qt::Key_V), 53,
                  TEditOperation::PasteFromClipboard, Sprite),
    ClipboardItem("MiPasteMaskClip", "P&aste from clipboard to mask", AltShift(Qt::Key_V), 54,
                  TEditOperation::PasteFromClipboard, Mask),
    // Frame
    Item(TMenuId::Frame, "MiInsertFrame", "&Insert frame", Alt(Qt::Key_Insert), 0, TWhen::FrameToAdd,
         THandler::MiInsertFrameClick),
    Item(TMenuId::Frame, "MiDuplicateFrame", "&Duplicate frame", AltShift(Qt::Key_Insert), 0, TWhen::FrameToAdd,
         THandler::MiDuplicateFrameClick),
    Item(TMenuId::Frame, "MiDeleteFrame", "D&elete frame", Alt(Qt::Key_Delete), 0, TWhen::FrameToDelete,
         THandler::MiDeleteFrameClick),
    Separator(TMenuId::Frame, "N7"),
    Item(TMenuId::Frame, "MiCopyFrame", "&Copy frame", CtrlAlt(Qt::Key_C), 0, TWhen::Always,
         THandler::MiCopyFrameClick),
    Item(TMenuId::Frame, "MiPasteFrame", "&Paste frame", CtrlAlt(Qt::Key_V), 0, TWhen::FrameClip,
         THandler::MiPasteFrameClick),
    Item(TMenuId::Frame, "MiSelectAllFrames", "Select &all frames", CtrlAlt(Qt::Key_A), 0, TWhen::Always,
         THandler::MiSelectAllFramesClick),
    Item(TMenuId::Frame, "MiFrameProperties", "Frame pr&operties...", NoKey, 0, TWhen::Always,
         THandler::MiFramePropertiesClick),
    Item(TMenuId::Frame, "MiNewTag", "New &tag...", NoKey, 0, TWhen::Always, THandler::MiNewTagClick),
    Separator(TMenuId::Frame, "N12"),
    KeysItem(TMenuId::Frame, "MiPrevFrame", "Pre&vious frame", Qt::Key_PageUp, Alt(Qt::Key_Left), TWhen::FrameBefore,
             THandler::MiPrevFrameClick),
    KeysItem(TMenuId::Frame, "MiNextFrame", "&Next frame", Qt::Key_PageDown, Alt(Qt::Key_Right), TWhen::FrameAfter,
             THandler::MiNextFrameClick),
    Item(TMenuId::Frame, "MiFirstFrame", "&First frame", Alt(Qt::Key_Home), 0, TWhen::FrameBefore,
         THandler::MiFirstFrameClick),
    Item(TMenuId::Frame, "MiLastFrame", "&Last frame", Alt(Qt::Key_End), 0, TWhen::FrameAfter,
         THandler::MiLastFrameClick),
    // View: the zoom items are one exclusive group, none checked at a zoom Fit chose between them; the preview panel's own item follows N11
    Zoom("MiView025", "25%", Ctrl(Qt::Key_1), 3),
    Zoom("MiView050", "50%", Ctrl(Qt::Key_2), 6),
    Zoom("MiView100", "100%", Ctrl(Qt::Key_3), 12),
    Zoom("MiView200", "200%", Ctrl(Qt::Key_4), 24),
    Zoom("MiView400", "400%", Ctrl(Qt::Key_5), 48),
    Zoom("MiView800", "800%", Ctrl(Qt::Key_6), 96),
    Item(TMenuId::View, "MiViewFit", "&Fit", Ctrl(Qt::Key_0), 0, TWhen::Always, THandler::MiViewFitClick),
    Separator(TMenuId::View, "N11"),
    Check(TMenuId::View, "MiOnionSkin", "Onion skin", Qt::Key_O, 0, TWhen::Always, THandler::MiOnionSkinClick),
};

}  // namespace

std::span<const TCommandRow> CommandTable() { return Rows; }

const TCommandRow* CommandRow(const char* name) {
  for (const TCommandRow& row : Rows)
    if (std::strcmp(row.Name, name) == 0) return &row;
  return nullptr;
}
