#pragma once
// The engine's log: levelled lines to standard error, or to a sink that tests
// install to read exactly what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;  // name of the object the line is about, may be empty
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message, std::string_view context = {});
  static void Warning(std::string_view message, std::string_view context = {});
  static void Error(std::string_view message, std::string_view context = {});
  static void Write(LogLevel level, std::string_view message, std::string_view context = {});
  // With a scene object or component as the context: its name, none for null.
  static void Info(std::string_view message, const Object* context);
  static void Warning(std::string_view message, const Object* context);
  static void Error(std::string_view message, const Object* context);

  // Replaces the standard-error sink; an empty sink restores it. Returns the previous one.
  static Sink SetSink(Sink sink);
};

// Collects every line logged during its life (tests). Nested captures stack.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(LogLevel level, std::string_view text) const;  // a line containing text
  bool Has(LogLevel level, std::string_view message) const;     // a line equal to message
  size_t Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  Log::Sink previous_;
};

}  // namespace Engine
