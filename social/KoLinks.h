#pragma once

#include <string>
#include <string_view>

namespace reelhall {

// What the game hands to the desktop's URL handler. Outside text (settings, subjects) only
// reaches it escaped or checked here.
namespace KoLinks {

// Form-style URL encoding of UTF-8 text (letters, digits and "-_.*" stay, a space becomes "+",
// every other byte %XX), then every "+" replaced by "%20": a space ends up as "%20" and a "+" of
// the text as "%2B".
std::string MyEscapeURL(std::string_view text);

// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body. The address is
// escaped too, all but its "@", so a configured address cannot add fields or recipients.
std::string MailLink(std::string_view email, std::string_view subject, std::string_view body);

// An http or https link with a host and nothing that could read as more than one argument or
// a second link: no spaces, no control characters, no quotes or angle brackets.
bool IsWebLink(std::string_view url);

}  // namespace KoLinks
}  // namespace reelhall
