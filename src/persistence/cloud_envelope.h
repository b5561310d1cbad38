#pragma once
/// The binary envelope of the cloud saved game: the stored record text as a
/// serialized stream holding one string object.
///
/// | offset | size   | value                                                |
/// |--------|--------|------------------------------------------------------|
/// | 0      | 1      | 0, stream header                                     |
/// | 1      | 4      | root object id 1 (little-endian int32)               |
/// | 5      | 4      | header id -1 (FF FF FF FF)                           |
/// | 9      | 4      | major version 1                                      |
/// | 13     | 4      | minor version 0                                      |
/// | 17     | 1      | 6, a string object                                   |
/// | 18     | 4      | object id 1                                          |
/// | 22     | 1 to 5 | UTF-8 length, 7 bits a byte, low group first, high bit on all but the last |
/// | then   | length | the UTF-8 bytes                                      |
/// | last   | 1      | 11, end of stream                                    |
///
/// Cloud records written by every earlier build of the game use exactly this
/// layout, so it is fixed byte for byte. Unwrapping checks every field and
/// refuses anything else (a saved game that was never written is empty).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/result.h"

namespace cloud_envelope {

/// The envelope around `text`.
std::vector<std::uint8_t> Wrap(std::string_view text);
/// The text inside an envelope, or why the bytes are not one.
crypto::Result<std::string> Unwrap(std::span<const std::uint8_t> bytes);

}  // namespace cloud_envelope
