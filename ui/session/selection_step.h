#pragma once
// A step done on a selection, in the edit history with the selection it had before and after:
// undoing it selects the cells it was done on again, redoing it those it left selected (a move
// of floating pixels selects where they were put down).

#include <memory>
#include <optional>

#include "document/cell_rect.h"
#include "history/edit_step.h"

struct TSelectionChange {
  std::optional<TCellRect> Before;
  std::optional<TCellRect> After;
};

class TSelectionStep : public TEditStep {
 public:
  TSelectionStep(std::unique_ptr<TEditStep> step, TSelectionChange selection)
      : TEditStep(step->Text()), FStep(std::move(step)), FSelection(selection) {}

  const TSelectionChange& Selection() const { return FSelection; }

  void Redo(TSpriteDocument& document) override { FStep->Redo(document); }
  void Undo(TSpriteDocument& document) override { FStep->Undo(document); }
  TDocumentChange Change() const override { return FStep->Change(); }
  std::size_t Bytes() const override { return sizeof(*this) - sizeof(TEditStep) + FStep->Bytes(); }

 private:
  std::unique_ptr<TEditStep> FStep;
  TSelectionChange FSelection;
};
