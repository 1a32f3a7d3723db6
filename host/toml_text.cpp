#include "host/toml_text.h"

#include <cstddef>
#include <string>
#include <vector>

#include "host/error.h"

namespace qv::host {
namespace {

// The TOML library refuses values nested deeper than this.
constexpr std::size_t kMostNesting = 256;

constexpr std::string_view kBeyondAscii = "a character beyond ASCII stands outside a string or a comment";
constexpr std::string_view kUnderscore = "an underscore stands elsewhere than between two digits of a number";

bool IsBeyondAscii(char pByte) { return static_cast<unsigned char>(pByte) >= 0x80; }

bool IsControl(char pByte) {
  const auto code = static_cast<unsigned char>(pByte);
  return (code < 0x20 && pByte != '\t') || code == 0x7f;
}

bool IsDigit(char pByte) { return pByte >= '0' && pByte <= '9'; }

// Begins with "1979-05-27".
bool IsDate(std::string_view pText) {
  for (std::size_t index = 0; index < 10; ++index) {
    const bool dash = index == 4 || index == 7;
    if (dash ? pText[index] != '-' : !IsDigit(pText[index])) return false;
  }
  return true;
}

bool IsHexDigit(char pByte) {
  return IsDigit(pByte) || (pByte >= 'a' && pByte <= 'f') || (pByte >= 'A' && pByte <= 'F');
}

// Takes digits that single underscores may join, as an integer or a part of a float has them: "1_000".
bool TakeDigits(std::string_view& pText, bool (*pIsDigit)(char)) {
  std::size_t at = 0;
  while (at < pText.size() && pIsDigit(pText[at])) {
    ++at;
    if (at + 1 < pText.size() && pText[at] == '_' && pIsDigit(pText[at + 1])) ++at;
  }
  pText.remove_prefix(at);
  return at > 0;
}

// TOML allows an underscore only between two digits of an integer or a float, so a value that holds one must be
// written as a number is, in the end: "-1_000", "0xdead_beef", "6.626_070e-3_4".
bool HoldsItsUnderscoresInANumber(std::string_view pValue) {
  if (pValue.find('_') == std::string_view::npos) return true;
  if (pValue.starts_with('+') || pValue.starts_with('-')) pValue.remove_prefix(1);
  if (pValue.starts_with("0x")) {
    pValue.remove_prefix(2);
    return TakeDigits(pValue, IsHexDigit) && pValue.empty();
  }
  if (pValue.starts_with("0o") || pValue.starts_with("0b")) pValue.remove_prefix(2);
  if (!TakeDigits(pValue, IsDigit)) return false;
  if (pValue.starts_with('.')) {
    pValue.remove_prefix(1);
    if (!TakeDigits(pValue, IsDigit)) return false;
  }
  if (pValue.starts_with('e') || pValue.starts_with('E')) {
    pValue.remove_prefix(1);
    if (pValue.starts_with('+') || pValue.starts_with('-')) pValue.remove_prefix(1);
    if (!TakeDigits(pValue, IsDigit)) return false;
  }
  return pValue.empty();
}

bool StartsKey(char pByte) {
  return (pByte >= 'A' && pByte <= 'Z') || (pByte >= 'a' && pByte <= 'z') || (pByte >= '0' && pByte <= '9') ||
         pByte == '_' || pByte == '-' || pByte == '"' || pByte == '\'';
}

class TomlText {
 public:
  TomlText(std::string_view pName, std::string_view pText) : name_(pName), text_(pText) {}

  void Check() {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    while (at_ < text_.size()) Outside();
  }

 private:
  // What the text is in: the document, a table header, a list or an inline table.
  enum class Kind { kDocument, kHeader, kList, kTable };
  struct Open {
    Kind kind;
    bool inKey;  // before the `=`, or in a header
    int parts;   // of the key that is being read
  };

  [[noreturn]] void Refuse(std::string_view pWhy) const { Fail("{}:{}: {}", name_, line_, pWhy); }

  char At(std::size_t pOffset = 0) const { return at_ + pOffset < text_.size() ? text_[at_ + pOffset] : '\0'; }

  void StartKey(Open& pOpen) {
    pOpen.inKey = true;
    pOpen.parts = 1;
  }

  void Push(Kind pKind) {
    if (open_.size() > kMostNesting) Refuse(fmt::format("values are nested more than {} deep", kMostNesting));
    open_.push_back({pKind, pKind == Kind::kHeader || pKind == Kind::kTable, 1});
  }

  // A line end, tab or space; anything else that is a control character is refused.
  void Spacing() {
    const char byte = At();
    if (byte == '\n') ++line_;
    if (byte == '\r' && At(1) != '\n') Refuse("a carriage return stands alone");
    if (IsControl(byte) && byte != '\n' && byte != '\r') {
      Refuse(fmt::format("control character U+{:04X}", static_cast<unsigned char>(byte)));
    }
    ++at_;
  }

  void Outside() {
    Open& top = open_.back();
    const char byte = At();
    if (IsBeyondAscii(byte)) Refuse(kBeyondAscii);
    const bool inValue = top.kind == Kind::kList || (top.kind != Kind::kHeader && !top.inKey);
    if (inValue && !EndsValue(byte) && byte != '"' && byte != '\'' && byte != '[' && byte != '{') return BareValue();
    switch (byte) {
      case '#':
        return Comment();
      case '"':
      case '\'':
        return String(byte);
      case '\n':
        if (top.kind == Kind::kDocument) StartKey(top);
        return Spacing();
      case '[':
        ++at_;
        if (top.kind == Kind::kDocument && top.inKey) return Header();
        return Push(Kind::kList);
      case ']':
        if (top.kind == Kind::kHeader || top.kind == Kind::kList) open_.pop_back();
        ++at_;
        return;
      case '{':
        ++at_;
        return Push(Kind::kTable);
      case '}':
        if (top.kind == Kind::kList) Refuse("a `}` closes a list");
        if (top.kind == Kind::kTable) open_.pop_back();
        ++at_;
        return;
      case ',':
        if (top.kind == Kind::kTable) StartKey(top);
        ++at_;
        return;
      case '=':
        top.inKey = false;
        ++at_;
        return;
      case '.':
        if (top.inKey && ++top.parts > kMostKeyParts)
          Refuse(fmt::format("a key has more than {} parts", kMostKeyParts));
        ++at_;
        return;
      default:
        if (IsControl(byte) || byte == '\r') return Spacing();
        ++at_;
    }
  }

  // A number, date, time or boolean. The library reads it up to whitespace, a comment, `,`, `]` or `}`, quotes and
  // all, and then reads it again from its start, which it can step back to over 127 characters at most. After what may
  // be a date, a space and a digit, it reads on for a time, and takes for granted that more than one digit follows.
  // After a date and a `T`, it takes a digit for granted. It leaves underscores out when it asks whether a value may be
  // a date, so a date with many of them, a space and a time would make it step back over more than it holds.
  void BareValue() {
    const auto token = [this] {
      const std::size_t start = at_;
      for (; !EndsValue(At()); ++at_) {
        if (IsBeyondAscii(At())) Refuse(kBeyondAscii);
        if (IsControl(At())) Spacing();
      }
      return text_.substr(start, at_ - start);
    };
    const std::string_view read = token();
    if (read.size() > 10 && IsDate(read) && (read[10] == 'T' || read[10] == 't') &&
        (read.size() == 11 || !IsDigit(read[11]))) {
      Refuse("a time that follows a date and a `T` begins with no digit");
    }
    if (!HoldsItsUnderscoresInANumber(read)) Refuse(kUnderscore);
    if (read.size() == 10 && read[4] == '-' && read[7] == '-' && At() == ' ' && IsDigit(At(1))) {
      at_ += 2;
      if (EndsValue(At())) Refuse("a date is followed by a space and one digit");
      if (token().find('_') != std::string_view::npos) Refuse(kUnderscore);
    }
  }

  bool EndsValue(char pByte) const {
    return at_ >= text_.size() || std::string_view(" \t\r\n#,]}").find(pByte) != std::string_view::npos;
  }

  // After its `[`. The library takes for granted that a key follows.
  void Header() {
    open_.back().inKey = false;  // the rest of the line is no key
    if (At() == '[') ++at_;
    while (At() == ' ' || At() == '\t') ++at_;
    if (!StartsKey(At())) Refuse("a table header begins with no key");
    Push(Kind::kHeader);
  }

  void Comment() {
    for (++at_; at_ < text_.size() && At() != '\n';) {
      if (IsControl(At()) || At() == '\r') {
        Spacing();
      } else {
        ++at_;
      }
    }
  }

  void String(char pQuote) {
    const bool multiLine = At(1) == pQuote && At(2) == pQuote;
    at_ += multiLine ? 3 : 1;
    const bool basic = pQuote == '"';
    bool skipping = false;  // the whitespace that follows a line-ending backslash
    while (at_ < text_.size()) {
      const char byte = At();
      if (byte == pQuote) {
        if (!multiLine) {
          ++at_;
          return;
        }
        std::size_t quotes = 1;
        while (quotes < 5 && At(quotes) == pQuote) ++quotes;
        at_ += quotes;
        if (quotes >= 3) return;
        skipping = false;
      } else if (basic && byte == '\\') {
        skipping = Escape(multiLine);
      } else if (byte == '\n' && !multiLine) {
        return;  // the library refuses the string
      } else if (byte == '\t' || byte == ' ' || byte == '\n' || byte == '\r' || IsControl(byte)) {
        Spacing();
      } else {
        // The library asks whether a character that it skips is whitespace, and cannot say so beyond ASCII.
        if (skipping && IsBeyondAscii(byte)) Refuse("a character beyond ASCII begins a line that a backslash joins");
        skipping = false;
        ++at_;
      }
    }
  }

  // At a backslash in a basic string. Tells whether it ends its line, so that the whitespace after it is skipped.
  bool Escape(bool pMultiLine) {
    const char escaped = At(1);
    if (IsBeyondAscii(escaped)) Refuse("a backslash stands before a character beyond ASCII");
    if (escaped == '"' || escaped == '\\') {
      at_ += 2;
      return false;
    }
    ++at_;
    if (!pMultiLine || (escaped != ' ' && escaped != '\t' && escaped != '\n' && escaped != '\r')) return false;
    while (At() == ' ' || At() == '\t') ++at_;
    if (IsBeyondAscii(At())) Refuse("a backslash stands before a character beyond ASCII");
    return true;
  }

  std::string_view name_;
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::vector<Open> open_ = {{Kind::kDocument, true, 1}};
};

}  // namespace

void CheckTomlText(std::string_view pName, std::string_view pText) { TomlText(pName, pText).Check(); }

}  // namespace qv::host
