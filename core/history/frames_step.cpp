#include "history/frames_step.h"

#include <algorithm>

namespace {

class TFramesStep : public TEditStep {
 public:
  TFramesStep(std::string text, std::vector<std::unique_ptr<TEditStep>> steps, std::vector<TStepMaker> makers,
              bool keepShown)
      : TEditStep(std::move(text)), FSteps(std::move(steps)), FMakers(std::move(makers)), FKeepShown(keepShown) {}

  void Redo(TSpriteDocument& document) override {
    if (FShown < 0) {
      FShown = document.Settings.CurrentFrame;
      for (const auto& step : FSteps) step->Redo(document);
      // The makers run once: their steps are kept and done again from then on.
      for (const TStepMaker& make : FMakers)
        if (std::unique_ptr<TEditStep> step = make(document)) {
          step->Redo(document);
          FSteps.push_back(std::move(step));
        }
      FMakers.clear();
      FAfter = FSteps.empty() || FKeepShown ? FShown : document.Settings.CurrentFrame;
    } else {
      for (const auto& step : FSteps) step->Redo(document);
    }
    document.Settings.CurrentFrame = FAfter;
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
  std::vector<TStepMaker> FMakers;
  bool FKeepShown;  // the frame shown stays, or is the one the last step leaves
  int FShown = -1;  // the frame shown when first done
  int FAfter = -1;  // and afterwards
};

}  // namespace

std::unique_ptr<TEditStep> MakeFramesStep(std::string text, std::vector<std::unique_ptr<TEditStep>> steps) {
  std::erase(steps, nullptr);
  if (steps.empty()) return nullptr;
  return std::make_unique<TFramesStep>(std::move(text), std::move(steps), std::vector<TStepMaker>{}, true);
}

std::unique_ptr<TEditStep> MakeFramesStep(std::string text, std::vector<TStepMaker> makers) {
  std::erase_if(makers, [](const TStepMaker& make) { return !make; });
  if (makers.empty()) return nullptr;
  return std::make_unique<TFramesStep>(std::move(text), std::vector<std::unique_ptr<TEditStep>>{}, std::move(makers),
                                       false);
}
