#include "commands.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "document_input.h"
#include "exchange/project_document.h"
#include "exchange/raw_layout.h"
#include "exchange/source_text.h"
#include "input_file.h"
#include "line_text.h"
#include "output_file.h"

namespace {

constexpr std::array<const char*, 4> OrderOptionNames{"rows", "columns", "rows-zigzag", "columns-zigzag"};
constexpr std::array<const char*, 6> MaskOptionNames{"mask-byte-first",  "data-byte-first", "whole-mask-first",
                                                     "whole-data-first", "mask-line-first", "data-line-first"};

TCommandResult Refused(const std::string& name, const std::string& reason) {
  return {ExitRefused, DisplayName(name) + ": " + reason};
}

TCommandResult Usage(std::string message) { return {ExitUsage, std::move(message)}; }

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TCommandResult Write(const std::string& path, std::span<const std::uint8_t> bytes, const TFileIdentity& input) {
  const TWriteResult result = WriteOutputFile(path, bytes, input);
  if (result.Status != TWriteStatus::Ok)
    return Refused(path == "-" ? "standard output" : path, WriteResultText(result));
  return {};
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      static constexpr char Hex[] = "0123456789abcdef";
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out + '"';
}

TCommandResult RunInfo(const TCliRequest& r) {
  const TInputFile input = ReadInputFile(r.Input, ProjectFileMaxSize);
  if (input.Status != TReadStatus::Ok) return Refused(r.Input, ReadFailureText(input));
  TDocumentSettings settings;
  TAnimation animation;
  const TDocumentRead read = ReadProjectHeader(input.Bytes, settings, animation);
  if (!read.Ok) return Refused(r.Input, read.Error);
  return PrintText(InfoText(DisplayName(r.Input), settings, animation, read.PreviousVersion, r.Json));
}

// Options each within its range can still number a long text past the last line BASIC takes;
// such a text is refused before anything is written, as a usage error: the options must change.
std::string BasicNumbering(const TSourceOptions& o, std::span<const std::uint8_t> text) {
  const std::int64_t lines = std::count(text.begin(), text.end(), std::uint8_t('\n'));
  if (BasicLineNumbersFit(o.BasicFirstLine, o.BasicStep, lines)) return {};
  return "--basic-line " + std::to_string(o.BasicFirstLine) + " --basic-step " + std::to_string(o.BasicStep) +
         ": the " + std::to_string(lines) + " lines of BASIC would be numbered up to " +
         std::to_string(BasicLastLineNumber(o.BasicFirstLine, o.BasicStep, lines)) + ", past the last line number " +
         std::to_string(MaxBasicLineNumber) + "; give a lower --basic-line or --basic-step, or a higher --per-line";
}

std::string DefaultLabel(const TCliRequest& r) {
  if (r.Output != "-") return LabelFromFileName(r.Output);
  if (r.Input != "-") return LabelFromFileName(r.Input);
  return "sprite";
}

// What a missing tag's message says the project has.
std::string TagNames(const TAnimation& animation) {
  if (animation.Tags.empty()) return "the project has no tags";
  std::string names = "the project's tags are";
  for (std::size_t i = 0; i < animation.Tags.size(); ++i) names += (i == 0 ? " " : ", ") + animation.Tags[i].Name;
  return names;
}

TCommandResult RunExport(const TCliRequest& r) {
  const std::optional<TOutputFormat> format =
      r.FormatName.empty() ? OutputFormatByExtension(r.Output) : OutputFormatByName(r.FormatName);
  if (!format)
    return Usage(r.Output == "-" ? "standard output has no extension to tell the format; give --format"
                                 : r.Output + ": the extension tells no format; give --format");
  std::optional<TFrameRange> range;
  if (!r.Frames.empty() && !(range = ParseFrameRange(r.Frames)))
    return Usage("--frames " + r.Frames + ": give A-B or A, 1-based");

  const TInputFile input = ReadInputFile(r.Input, ImageFileLimit);
  if (input.Status != TReadStatus::Ok) return Refused(r.Input, ReadFailureText(input));
  auto document = std::make_unique<TSpriteDocument>();
  TDocumentRead read;
  if (LooksLikePng(input.Bytes)) {
    // The byte mode decides how the image's width is rounded, so the format comes first.
    ApplyFormat(document->Settings, r.Overrides);
    read = ReadImage(input.Bytes, r.ImageIn, *document);
  } else {
    read = ReadProject(input.Bytes, *document);
    if (read.Ok) ApplyFormat(document->Settings, r.Overrides);
  }
  if (!read.Ok) return Refused(r.Input, read.Error);
  if (std::string error = ApplySize(document->Settings, r.Overrides); !error.empty()) return Usage(error);
  if (!r.Tag.empty()) {
    const TTag* tag = FindTag(document->Animation.Tags, r.Tag);
    if (tag == nullptr) return Usage("--tag " + r.Tag + ": " + TagNames(document->Animation));
    range = TFrameRange{tag->First + 1, tag->Last + 1};
  }
  if (range)
    if (std::string error = KeepFrames(*document, *range); !error.empty()) return Usage(error);

  TExportOptions options = r.Export;
  if (options.Source.Label.empty()) options.Source.Label = DefaultLabel(r);
  const TExportResult result = ExportDocument(*document, *format, options);
  if (!result.Error.empty()) return Refused(r.Input, result.Error);
  if (format->Kind == TOutputKind::Source && format->Dialect == TSourceDialect::Basic)
    if (std::string error = BasicNumbering(options.Source, result.Bytes); !error.empty()) return Usage(error);
  return Write(r.Output, result.Bytes, input.Identity);
}

TCommandResult RunImport(const TCliRequest& r) {
  const TInputFile input = ReadInputFile(r.Input, ImageFileLimit);
  if (input.Status != TReadStatus::Ok) return Refused(r.Input, ReadFailureText(input));
  auto document = std::make_unique<TSpriteDocument>();
  ApplyFormat(document->Settings, r.Overrides);
  TDocumentRead read;
  if (LooksLikePng(input.Bytes)) {
    read = ReadImage(input.Bytes, r.ImageIn, *document);
    if (!read.Ok) return Refused(r.Input, read.Error);
    if (std::string error = ApplySize(document->Settings, r.Overrides); !error.empty()) return Usage(error);
  } else {
    // The size is the layout the raw data is read in.
    if (std::string error = ApplySize(document->Settings, r.Overrides); !error.empty()) return Usage(error);
    read = ReadRaw(input.Bytes, *document);
    if (!read.Ok) return Refused(r.Input, read.Error);
  }
  return Write(r.Output, BuildDocumentFile(*document), input.Identity);
}

// The durations of frames 1 .. count, separated by `separator`.
std::string DurationList(const TAnimation& a, int count, const char* separator) {
  std::string text;
  for (int f = 0; f < count; ++f) {
    if (f > 0) text += separator;
    text += std::to_string(a.Durations[std::size_t(f)]);
  }
  return text;
}

std::string TagsJson(const TAnimation& a) {
  std::string text = "[";
  for (const TTag& t : a.Tags) {
    if (text.size() > 1) text += ',';
    text += "{\"name\":" + JsonString(t.Name) + ",\"first\":" + std::to_string(t.First + 1) +
            ",\"last\":" + std::to_string(t.Last + 1) + ",\"direction\":\"" + TagDirectionName(t.Direction) + "\"}";
  }
  return text + "]";
}

}  // namespace

std::string InfoText(const std::string& name, const TDocumentSettings& s, const TAnimation& animation,
                     bool previousVersion, bool json) {
  const TDataFormat& f = s.Format;
  const int mode = BitsPerByte(f.ByteMode);
  const int rawSize = RawDataSize(f, s.Width, s.Height, s.FrameCount);
  const char* order = OrderOptionNames[std::size_t(f.Order)];
  const char* arrangement = MaskOptionNames[std::size_t(f.Arrangement)];
  const std::string attr = AttrChoiceItems[std::size_t(f.AttrChoice & 3)];
  if (json) {
    return "{\"file\":" + JsonString(name) + ",\"mode\":" + std::to_string(mode) + ",\"order\":\"" + order +
           "\",\"masked\":" + (f.Masked ? "true" : "false") + ",\"arrangement\":\"" + arrangement +
           "\",\"attr\":" + std::to_string(f.AttrChoice) + ",\"width\":" + std::to_string(s.Width) +
           ",\"height\":" + std::to_string(s.Height) + ",\"frames\":" + std::to_string(s.FrameCount) +
           ",\"current_frame\":" + std::to_string(s.CurrentFrame + 1) + ",\"raw_size\":" + std::to_string(rawSize) +
           ",\"durations\":[" + DurationList(animation, s.FrameCount, ",") + "],\"tags\":" + TagsJson(animation) +
           ",\"previous_version\":" + (previousVersion ? "true" : "false") + "}\n";
  }
  std::string text;
  const auto line = [&text](const char* key, const std::string& value) {
    text += key;
    text += std::string(18 - std::string(key).size(), ' ') + value + '\n';
  };
  line("file:", LineText(name));
  line("byte mode:", std::to_string(mode) + " (" + ByteModeItems[std::size_t(f.ByteMode)] + ")");
  line("order:", std::string(order) + " (" + DataOrderItems[std::size_t(f.Order)] + ")");
  line("masking:", f.Masked ? "on" : "off");
  line("arrangement:", std::string(arrangement) + " (" + MaskArrangementItems[std::size_t(f.Arrangement)] + ")");
  line("attribute bits:", attr + " (--attr " + std::to_string(f.AttrChoice) + ")");
  line("width:", std::to_string(s.Width));
  line("height:", std::to_string(s.Height));
  line("frames:", std::to_string(s.FrameCount));
  line("current frame:", std::to_string(s.CurrentFrame + 1));
  line("raw export size:", std::to_string(rawSize) + " bytes");
  // One duration when every frame has it, else each frame's in order.
  const auto first = animation.Durations.begin();
  const bool even = std::all_of(first, first + s.FrameCount, [&](std::uint16_t d) { return d == *first; });
  line("durations:", even ? std::to_string(*first) + " ms each" : DurationList(animation, s.FrameCount, " ") + " ms");
  if (animation.Tags.empty()) line("tags:", "none");
  for (const TTag& t : animation.Tags)
    line("tag:", t.Name + " frames " + std::to_string(t.First + 1) + "-" + std::to_string(t.Last + 1) + " " +
                     TagDirectionName(t.Direction));
  line("previous version:", previousVersion ? "yes" : "no");
  return text;
}

TCommandResult PrintText(const std::string& text) { return Write("-", Bytes(text), {}); }

TCommandResult RunCommand(const TCliRequest& request) {
  switch (request.Command) {
    case TCommand::Info: return RunInfo(request);
    case TCommand::Export: return RunExport(request);
    case TCommand::Import: return RunImport(request);
  }
  return {};
}
