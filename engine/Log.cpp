/*
 * Funnels every log call into Write, which hands the line to the installed sink or, when there is
 * none, prints it to standard error. Overloads taking an object first reduce it to its name.
 * LogCapture is built on SetSink: it installs a sink that appends to its own list and puts the
 * previous sink back when it ends.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/Object.h"

namespace Engine {
namespace {

std::mutex& SinkMutex() {
  // Built on first use, so logging also works during static initialisation of other files.
  static std::mutex m;
  return m;
}

Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

const char* Tag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "I";
    case LogLevel::Warning: return "W";
    case LogLevel::Error: return "E";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view message, std::string_view context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, std::string_view context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, std::string_view context) { Write(LogLevel::Error, message, context); }

namespace {
std::string_view NameOf(const Object* context) { return context ? std::string_view(context->Name()) : std::string_view(); }
}  // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, NameOf(context)); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, NameOf(context)); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, NameOf(context)); }

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
  // Logging may come from the socket's thread, so the sink is guarded.
  std::lock_guard lock(SinkMutex());
  // The sink runs with the mutex held, and std::mutex cannot be locked twice by one thread, so a
  // sink must not log or call SetSink.
  if (CurrentSink()) {
    CurrentSink()(LogEntry{level, std::string(message), std::string(context)});
    return;
  }
  if (context.empty()) {
    // A string_view need not end in a null character, so the length is passed along, as the int
    // that %.*s expects.
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
  } else {
    std::fprintf(stderr, "[%s] %.*s (%.*s)\n", Tag(level), static_cast<int>(message.size()), message.data(),
                 static_cast<int>(context.size()), context.data());
  }
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  // The sink holds this, so the capture must stay at one address while installed; copying is
  // deleted for that reason.
  previous_ = Log::SetSink([this](const LogEntry& e) { entries_.push_back(e); });
}

// Nested captures must end in reverse order of creation, so that each one restores the sink it
// found.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  // The match is case-sensitive, and an empty text matches any line of the level.
  for (const auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Has(LogLevel level, std::string_view message) const {
  for (const auto& e : entries_)
    if (e.level == level && e.message == message) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  size_t n = 0;
  for (const auto& e : entries_)
    if (e.level == level) ++n;
  return n;
}

}  // namespace Engine
