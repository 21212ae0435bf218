#pragma once
// An Import or Import image in the edit history: the step that brings the content in, and the
// identity the document had before it (its project path and whether it was marked modified),
// which undoing the import gives back.

#include <QString>
#include <memory>

#include "history/edit_step.h"

struct TDocumentIdentity {
  QString ProjectPath;
  bool KeptModified = false;
};

class TImportIdentityStep : public TEditStep {
 public:
  TImportIdentityStep(std::unique_ptr<TEditStep> import, TDocumentIdentity before)
      : TEditStep(import->Text()), FImport(std::move(import)), FBefore(std::move(before)) {}

  const TDocumentIdentity& Before() const { return FBefore; }

  void Redo(TSpriteDocument& document) override { FImport->Redo(document); }
  void Undo(TSpriteDocument& document) override { FImport->Undo(document); }
  TDocumentChange Change() const override { return FImport->Change(); }
  std::size_t Bytes() const override {
    return sizeof(*this) - sizeof(TEditStep) + FImport->Bytes() + std::size_t(FBefore.ProjectPath.size()) * 2;
  }

 private:
  std::unique_ptr<TEditStep> FImport;
  TDocumentIdentity FBefore;
};
