#pragma once
// The receiver of the update manager's events, in slot order.
#include <string>

namespace OriPlugin::Update {

class IUpdateListener {
 public:
  virtual ~IUpdateListener() = default;
  // After OnVerifySuccess: nothing to do.
  virtual void OnPassUpdate() = 0;
  // A whole-package release; info is its notice.
  virtual void OnFindMainUpdate(const std::string& info) = 0;
  // Patches are to be fetched: the notice (empty when none) and their size.
  virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
  // currentProgress 0 to 1 (1 for a withdrawal); currentPatch counts from 1.
  virtual void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                       int totalPatch) = 0;
  // The chain stopped.
  virtual void OnPatchDownloadFail(const std::string& error) = 0;
  // Every selected patch was applied; a new check follows at once.
  virtual void OnPatchDownloadFinish() = 0;
  virtual void OnVerifyStart() = 0;
  virtual void OnVerifyFail() = 0;
  virtual void OnVerifySuccess() = 0;
  // The check failed, or the service refused it.
  virtual void OnError(const std::string& error) = 0;
};

}  // namespace OriPlugin::Update
