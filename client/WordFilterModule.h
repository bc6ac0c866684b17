#pragma once
// The blocked-word list (the text resource "WordFilter", one word a line)
// and the filter that finds or masks those words in a text, letting a few
// other characters stand between a word's letters.
#include <string>
#include <vector>

#include "client/BaseModule.h"

class WordFilterModule : public BaseModule {
 public:
  static constexpr const char* txtName = "WordFilter";

  void Init(Action cb) override {
    if (cb) cb();
  }
  void Ready() override;
  void Destroy() override {}

  // True when a word was found. output gets the content with each found
  // word's span masked (every character of it becomes replace); with
  // checkOnly it returns at the first find.
  bool Filter(std::string content, std::string& output, int gap, bool checkOnly, bool trim,
              const std::string& replace) const;

  void SetWords(const std::string& text);
  const std::vector<std::string>& Words() const { return filterWords_; }

 private:
  std::vector<std::string> filterWords_;
};
