#pragma once
// SavedDocument: a record that is kept whole under one preference key (the
// player's record, the lands' records) and changes many times a frame: a sale
// pays fifty coins a second, a dug tile, an experience point and a mine reach
// the same documents in one frame. A change only files the document with the
// store in use; the store writes it once, when the frame's steps end, so a
// document costs at most one serialisation and one commit per frame however
// often it changed. A killed process loses at most the frame in progress.
//
// Reading the key through the store, an outermost SaveTogether ending, switching
// the store, quitting and the owner's LeaveStore write a filed change first.
// With no runtime running (tools, a test without frames) a change is written at once.
#include <string>
#include <string_view>

namespace zv {

class PreferenceStore;

class SavedDocument {
 public:
  // The document's current text, written into `text` (its capacity reused).
  virtual void WriteDocument(std::string& text) const = 0;

 protected:
  SavedDocument() = default;
  // A copy is a document of its own, filed nowhere yet; assigning one keeps
  // where this one is filed (where it is filed is not the record's content).
  SavedDocument(const SavedDocument&) {}
  // It copies nothing, so assigning a document to itself is harmless.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  SavedDocument& operator=(const SavedDocument&) { return *this; }
  // Leaves the store without writing (the owner calls LeaveStore while its
  // record still lives; this is the safety net).
  virtual ~SavedDocument();

  // Files a change of the document under `key` with the store in use.
  void SaveAtFrameEnd(std::string_view key);
  // Files a change and writes it now (a change whose text must be taken as it stands).
  void SaveNow(std::string_view key);
  // Writes a filed change now and leaves the store: call it while the record
  // still exists (OnDestroy), before the derived object is gone.
  void LeaveStore();

 private:
  friend class PreferenceStore;
  PreferenceStore* store_ = nullptr;  // where the document is filed; null when nowhere
};

}  // namespace zv
