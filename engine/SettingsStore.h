#pragma once
// The platform key-value settings store: text values by key. The file store
// writes every change durably and atomically; the memory store serves tests.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;
  // The empty text when the key is not held.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
};

class MemorySettingsStore : public ISettingsStore {
 public:
  std::string GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }

 protected:
  std::map<std::string, std::string, std::less<>> entries_;
};

// One file under the writable data folder. Each write goes to a temporary
// file that is flushed and renamed over the store; the previous good file is
// kept beside it as "<name>.bak". A store file that fails its checksum is
// logged and the backup is read instead, so a torn write loses no other key.
class FileSettingsStore : public MemorySettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path file);

  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();
  bool LoadFrom(const std::filesystem::path& file);
  void Save() const;

  std::filesystem::path file_;
};

// The store the game uses; a memory store until the application installs one.
class Settings {
 public:
  static ISettingsStore& Store();
  static void SetStore(std::shared_ptr<ISettingsStore> store);
};

}  // namespace Engine
