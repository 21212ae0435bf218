#include "history/frames_step.h"

#include <algorithm>

namespace {

class TFramesStep : public TEditStep {
 public:
  TFramesStep(std::string text, std::vector<std::unique_ptr<TEditStep>> steps)
      : TEditStep(std::move(text)), FSteps(std::move(steps)) {}

  void Redo(TSpriteDocument& document) override {
    if (FShown < 0) FShown = document.Settings.CurrentFrame;
    for (const auto& step : FSteps) step->Redo(document);
    document.Settings.CurrentFrame = FShown;
  }

  void Undo(TSpriteDocument& document) override {
    for (auto step = FSteps.rbegin(); step != FSteps.rend(); ++step) (*step)->Undo(document);
    document.Settings.CurrentFrame = FShown;
  }

  TDocumentChange Change() const override {
    TDocumentChange change;
    for (const auto& step : FSteps) change |= step->Change();
    return change;
  }

  std::size_t Bytes() const override {
    std::size_t bytes = sizeof *this + Text().capacity() + FSteps.capacity() * sizeof(FSteps[0]);
    for (const auto& step : FSteps) bytes += step->Bytes();
    return bytes;
  }

 private:
  std::vector<std::unique_ptr<TEditStep>> FSteps;
  int FShown = -1;  // the frame shown when first done
};

}  // namespace

std::unique_ptr<TEditStep> MakeFramesStep(std::string text, std::vector<std::unique_ptr<TEditStep>> steps) {
  std::erase(steps, nullptr);
  if (steps.empty()) return nullptr;
  return std::make_unique<TFramesStep>(std::move(text), std::move(steps));
}
