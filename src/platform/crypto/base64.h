#pragma once
/// Standard Base64 (RFC 4648, section 4: "A-Z a-z 0-9 + /", "=" padding).
///
/// The decoder is strict, because what it reads is a save record from disk or
/// from the cloud and a damaged record must be noticed, not half-read: the
/// length must be a multiple of 4, every character must be in the alphabet,
/// "=" may only fill the last one or two places, and the unused low bits of
/// the last character before the padding must be zero, so every byte string
/// has exactly one accepted text. White space and line breaks are not
/// accepted; a caller reading pasted text trims it first.

#include "platform/crypto/bytes.h"
#include "platform/crypto/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace crypto {

/// The Base64 text of `data`, padded with "=" to a multiple of 4 characters;
/// empty for empty input.
std::string Base64Encode(std::span<const std::uint8_t> data);

/// The bytes a Base64 text stands for, or a failure naming the first fault
/// found (its position in the text, never the text itself). Empty text gives
/// no bytes.
Result<Bytes> Base64Decode(std::string_view text);

}  // namespace crypto
