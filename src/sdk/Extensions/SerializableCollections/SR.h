/*
 * Holds the texts that the collections put into their errors, and a helper that fills in a text's
 * placeholders. The dictionary, its views and the hash helpers pass these constants straight to
 * the error types.
 */
#pragma once

#include <fmt/core.h>

namespace com::mirvok::orvanes {

/// The collections' messages.
struct SR {
    // Each text is just its own identifier, so that is what a caught error shows.
    static constexpr const char* InvalidOperation_EnumFailedVersion = "InvalidOperation_EnumFailedVersion";
    static constexpr const char* InvalidOperation_EnumOpCantHappen = "InvalidOperation_EnumOpCantHappen";
    static constexpr const char* ArgumentOutOfRange_Index = "ArgumentOutOfRange_Index";
    static constexpr const char* ArgumentOutOfRange_NeedNonNegNum = "ArgumentOutOfRange_NeedNonNegNum";
    static constexpr const char* Argument_InvalidArrayType = "Argument_InvalidArrayType";
    static constexpr const char* Argument_AddingDuplicate = "Argument_AddingDuplicate";
    static constexpr const char* NotSupported_KeyCollectionSet = "NotSupported_KeyCollectionSet";
    static constexpr const char* NotSupported_ValueCollectionSet = "NotSupported_ValueCollectionSet";
    static constexpr const char* Arg_RankMultiDimNotSupported = "Arg_RankMultiDimNotSupported";
    static constexpr const char* Arg_ArrayPlusOffTooSmall = "Arg_ArrayPlusOffTooSmall";
    static constexpr const char* Arg_NonZeroLowerBound = "Arg_NonZeroLowerBound";
    static constexpr const char* Arg_WrongType = "Arg_WrongType";
    static constexpr const char* Arg_HTCapacityOverflow = "Arg_HTCapacityOverflow";

    // The format is only known at run time, so a placeholder without an argument raises
    // fmt::format_error instead of failing to compile. Format("{} of {}", 3, 7) gives "3 of 7"; a
    // text without braces comes back unchanged.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return fmt::vformat(format, fmt::make_format_args(args...));
    }
};

} // namespace com::mirvok::orvanes
