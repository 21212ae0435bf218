#include "menus/region_commands.h"

#include <QImage>

#include "commands/command_table.h"
#include "editing/clip_transforms.h"
#include "editing/rgba_clip.h"
#include "exchange/clipboard_text.h"
#include "files/dialogs.h"
#include "history/area_step.h"
#include "history/both_planes_step.h"
#include "session/editor_session.h"
#include "tools/draw_tool.h"

namespace {

TRegionPlanes PlanesOf(TPlanes planes) {
  switch (planes) {
    case TPlanes::Sprite: return TRegionPlanes::Sprite;
    case TPlanes::Mask: return TRegionPlanes::Mask;
    case TPlanes::Both: return TRegionPlanes::Both;
  }
  return TRegionPlanes::Sprite;
}

std::string StepText(const TCommandRow& row) {
  if (row.Planes == TPlanes::Both) return BothPlanesStepText(row.Command);
  const bool mask = row.Planes == TPlanes::Mask;
  switch (row.Operation) {
    case TEditOperation::Merge: return PlaneStepText(TPlaneCommand::Merge, mask);
    case TEditOperation::Clear: return PlaneStepText(TPlaneCommand::Clear, mask);
    case TEditOperation::Invert: return PlaneStepText(TPlaneCommand::Invert, mask);
    default: return PlaneStepText(row.Command, mask);
  }
}

// Each pixel of every plane of `clip` set where it or the same pixel of `other` is set.
TClip Merged(TClip clip, const TClip& other) {
  for (int x = 0; x < std::min(clip.Width, other.Width); ++x)
    for (int y = 0; y < std::min(clip.Height, other.Height); ++y)
      clip.Pixels[std::size_t(x * clip.Height + y)] |= other.Pixels[std::size_t(x * other.Height + y)];
  return clip;
}

bool WholePlane(const TClip& clip) { return clip.Width == MaxSide && clip.Height == MaxSide; }

// The clip a paste or merge writes into the selection `rect`: a region copied before as it is,
// a whole plane's pixels of the selected cells.
TClip ClipFor(const TClip& clip, const TCellRect& rect) {
  return WholePlane(clip) ? CutClip(clip, rect) : clip;
}

// The selection's pixels of `planes` lifted, changed by `change` (which may move them or
// change their content), put down again as one step; the selection goes where they lie.
void ChangeSelection(TEditorSession& session, std::string text, TRegionPlanes planes,
                     const std::function<void(TFloating&)>& change) {
  const TDocumentSettings& s = session.Settings();
  const TCellRect selected = *session.Selection();
  TFloating floating = Lift(session.Document().Store, s.CurrentFrame, selected, planes, text);
  change(floating);
  const int frame = s.CurrentFrame, width = s.Width, height = s.Height;
  const TCellRect cells = PutDownCells(floating, width, height);
  const TCellRect after = floating.Cells();
  session.Execute(MakeAreaStep(std::move(text), frame, cells, planes,
                               [floating, frame, width, height](TSpriteStore& store) {
                                 PutDown(store, frame, floating, width, height);
                               }),
                  after);
}

void CopyRegion(TEditorSession& session, TDialogs& dialogs, bool mask, bool toCopyBuffer) {
  const TSpriteDocument& document = session.Document();
  const TDocumentSettings& s = document.Settings;
  const TCellRect selected = *session.Selection();
  const TClip plane = TakeClip(document.Store, s.CurrentFrame, mask, selected);
  if (toCopyBuffer) session.SetPlaneClip(plane);
  // The picture: the sprite, with the mask as transparency when there is one.
  const TClip picture = s.Format.Masked ? TakeFrameClip(document.Store, s.CurrentFrame, selected)
                                        : TakeClip(document.Store, s.CurrentFrame, false, selected);
  std::vector<std::uint8_t> rgba = ClipToRgba(picture);
  const QImage image =
      QImage(rgba.data(), picture.Width, picture.Height, picture.Width * 4, QImage::Format_RGBA8888).copy();
  const std::string text = ClipToClipboardText(plane, mask, BitsPerByte(s.Format.ByteMode), s.Format.AttrChoice);
  dialogs.SetClipboardRegion(QString::fromStdString(text), image);
  session.MarkModified();  // a copy counts as an edit, as a copy of the whole plane does
}

// Pasted pixels float at the selection's top left, or the plane's; the select tool takes them.
void FloatPasted(TEditorSession& session, TClip clip, TRegionPlanes planes, std::string text) {
  const std::optional<TCellRect>& selected = session.Selection();
  TFloating floating;
  floating.Pixels = std::move(clip);
  floating.Planes = planes;
  floating.X = selected ? selected->X : 0;
  floating.Y = selected ? selected->Y : 0;
  floating.Text = std::move(text);
  session.SetTool(dtSelect);
  session.Float(std::move(floating));
}

}  // namespace

bool RunOnSelection(TEditorSession& session, TDialogs& dialogs, const TCommandRow& row) {
  const std::optional<TCellRect> selected = session.Selection();
  const bool mask = row.Planes == TPlanes::Mask;
  const TRegionPlanes planes = PlanesOf(row.Planes);
  if (row.Operation == TEditOperation::Paste) {
    const TClip& clip = *session.PlaneClip();
    if (!selected && WholePlane(clip)) return false;
    FloatPasted(session, selected ? ClipFor(clip, *selected) : clip, planes, PlaneStepText(TPlaneCommand::Paste, mask));
    return true;
  }
  if (row.Operation == TEditOperation::PasteFromClipboard) {
    if (!selected) return false;
    const std::optional<QString> text = dialogs.ClipboardText();
    std::optional<TClip> block;
    if (text && std::size_t(text->size()) <= ClipboardTextMaxLength)
      block = ParseClipboardText(text->toStdString(), BitsPerByte(session.Settings().Format.ByteMode));
    if (!block) {
      dialogs.ShowError(QStringLiteral("Content of the Clipboard has invalid format!"),
                        QStringLiteral("Paste from Cliboard..."));
      return true;
    }
    FloatPasted(session, *block, planes, PlaneStepText(TPlaneCommand::ClipboardPaste, mask));
    return true;
  }
  if (!selected) return false;
  switch (row.Operation) {
    case TEditOperation::Copy:
      CopyRegion(session, dialogs, mask, true);
      return true;
    case TEditOperation::CopyToClipboard:
      CopyRegion(session, dialogs, mask, false);
      return true;
    case TEditOperation::Merge: {
      const TClip merged = ClipFor(*session.PlaneClip(), *selected);
      ChangeSelection(session, StepText(row), planes,
                      [&](TFloating& f) { f.Pixels = Merged(f.Pixels, merged); });
      return true;
    }
    case TEditOperation::Clear:
      ChangeSelection(session, StepText(row), planes,
                      [](TFloating& f) { f.Pixels = ClearClip(f.Pixels.Width, f.Pixels.Height); });
      return true;
    case TEditOperation::Invert:
      ChangeSelection(session, StepText(row), planes, [](TFloating& f) { f.Pixels = InvertClip(f.Pixels); });
      return true;
    case TEditOperation::Transform:
      break;
    default:
      return false;
  }
  ChangeSelection(session, StepText(row), planes, [&row](TFloating& f) {
    switch (row.Command) {
      case TPlaneCommand::ShiftUp: --f.Y; break;
      case TPlaneCommand::ShiftDown: ++f.Y; break;
      case TPlaneCommand::ShiftLeft: --f.X; break;
      case TPlaneCommand::ShiftRight: ++f.X; break;
      case TPlaneCommand::FlipTopBottom: f.Pixels = FlipClip(f.Pixels, false); break;
      case TPlaneCommand::FlipLeftRight: f.Pixels = FlipClip(f.Pixels, true); break;
      case TPlaneCommand::Rotate90:
      case TPlaneCommand::Rotate180: {
        const bool half = row.Command == TPlaneCommand::Rotate180;
        const TCellRect turned = TurnedRect(f.Cells(), half);
        f.Pixels = TurnClip(f.Pixels, half);
        f.X = turned.X;
        f.Y = turned.Y;
        break;
      }
      default: break;
    }
  });
  return true;
}
