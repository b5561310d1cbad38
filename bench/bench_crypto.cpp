// What a save costs in the crypto layer: the record (up to a few hundred KiB
// of JSON) is zero-padded, encrypted and Base64-encoded on every save, and
// decoded and decrypted once at start-up; the key is stretched with 1000
// PBKDF2 rounds; the masking key is one UUID per process.

#include "platform/crypto/aes128_cbc.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/crypto/uuid.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRecordRounds = 1000;  // the save record's key stretching
constexpr std::size_t kKeyBytes = 16;

crypto::Bytes MakeRecord(std::size_t bytes) {
    crypto::Bytes record(bytes);
    for (std::size_t i = 0; i < bytes; ++i) record[i] = static_cast<std::uint8_t>('!' + i % 90);
    return record;
}

const crypto::Bytes kKey(crypto::kAes128KeyBytes, 0x2B);
const crypto::Bytes kIv(crypto::kAesCbcIvBytes, 0x01);

void BM_Aes128CbcEncrypt(benchmark::State& state) {
    const crypto::Bytes record = MakeRecord(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Aes128CbcEncrypt(kKey, kIv, record));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Aes128CbcEncrypt)->Arg(4 << 10)->Arg(256 << 10);

void BM_Aes128CbcDecrypt(benchmark::State& state) {
    const crypto::Bytes record = MakeRecord(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Aes128CbcDecrypt(kKey, kIv, record));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Aes128CbcDecrypt)->Arg(256 << 10);

void BM_Base64Encode(benchmark::State& state) {
    const crypto::Bytes record = MakeRecord(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Base64Encode(record));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Base64Encode)->Arg(4 << 10)->Arg(256 << 10);

void BM_Base64Decode(benchmark::State& state) {
    const std::string text = crypto::Base64Encode(MakeRecord(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(crypto::Base64Decode(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Base64Decode)->Arg(4 << 10)->Arg(256 << 10);

void BM_Pbkdf2HmacSha1RecordKey(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(crypto::Pbkdf2HmacSha1(crypto::AsBytes("sixteen chars pw"),
                                                        crypto::AsBytes("sixteen charsalt"), kRecordRounds,
                                                        kKeyBytes));
    }
}
BENCHMARK(BM_Pbkdf2HmacSha1RecordKey);

void BM_GenerateUuidV4(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(crypto::GenerateUuidV4());
}
BENCHMARK(BM_GenerateUuidV4);

}  // namespace
