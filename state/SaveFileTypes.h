#pragma once

#include <string_view>

namespace reelhall::savefile {

// The names "settings.dat" records for the profile's classes, as the platform's serializer
// spells them. The library is the game's own; system types live in mscorlib 4.0.

inline constexpr std::string_view kLibrary = "Reelhall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kGameData = "KoGameData";
inline constexpr std::string_view kTimerData = "KoTimerData";

inline constexpr std::string_view kDictionary =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[KoTimerData, Reelhall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
inline constexpr std::string_view kComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kPair =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[KoTimerData, Reelhall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
inline constexpr std::string_view kPairArray =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[KoTimerData, Reelhall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]][]";

// Generic names as the reader matches them, assemblies aside.
inline constexpr std::string_view kDictionaryName = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairName = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kStringName = "System.String";
// The comparer type a writer that stores local times as UTC ticks (Mono) records for the table.
inline constexpr std::string_view kUtcLocalTimeComparer = "System.Collections.Generic.InternalStringComparer";

}  // namespace reelhall::savefile
