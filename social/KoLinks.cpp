/*
 * Escapes text for URLs, builds mail links from it and tests web links before they are opened.
 * Escaping runs in two passes, form encoding and then the swap of "+" for "%20", and both public
 * builders go through both.
 */
#include "social/KoLinks.h"

#include <algorithm>

namespace reelhall::KoLinks {
namespace {

// Works on single bytes: those of a multi-byte UTF-8 character are all 0x80 or higher, so they
// fail here and get escaped.
bool KeptByFormEncoding(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '*';
}

std::string FormEncode(std::string_view text, std::string_view alsoKept) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (KeptByFormEncoding(c) || alsoKept.find(ch) != std::string_view::npos) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: "&" is 0x26 and becomes "%26". The unsigned byte keeps both indexes
      // within 0 to 15.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

// Must run after FormEncode, when a "+" can only mean a space: "a+b c" becomes "a%2Bb+c", then
// "a%2Bb%20c".
std::string PlusToPercent20(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '+') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string MyEscapeURL(std::string_view text) { return PlusToPercent20(FormEncode(text, "")); }

std::string MailLink(std::string_view email, std::string_view subject, std::string_view body) {
  return "mailto:" + PlusToPercent20(FormEncode(email, "@")) + "?subject=" + MyEscapeURL(subject) +
         "&body=" + MyEscapeURL(body);
}

bool IsWebLink(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '.') return false;
  return std::none_of(url.begin(), url.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`';
  });
}

}  // namespace reelhall::KoLinks
