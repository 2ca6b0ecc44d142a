/*
 * Decodes a whole Brotli stream in one call into a buffer sized from the recorded length, and
 * turns each kind of mismatch into nullopt, so callers never see partial output.
 */
#include "documents/brotli_stream.h"

#include <brotli/decode.h>

#include <memory>

namespace zv {

namespace {

// Lets unique_ptr destroy the decoder on every return path.
struct DecoderDeleter {
    void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::string> decode_brotli(std::span<const std::uint8_t> stored, std::size_t decoded_size) {
    std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) return std::nullopt;

    // One spare byte so that a stream longer than recorded shows up as extra output.
    std::string out(decoded_size + 1, '\0');
    std::size_t available_in = stored.size();
    const std::uint8_t* next_in = stored.data();
    std::size_t available_out = out.size();
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data());

    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // With a recorded size of 5 the buffer holds 6 bytes; a longer stream fills the sixth, so
    // written differs from 5 and the result is refused.
    const std::size_t written = out.size() - available_out;
    if (result != BROTLI_DECODER_RESULT_SUCCESS || available_in != 0 || written != decoded_size) return std::nullopt;
    // Drops the spare byte.
    out.resize(decoded_size);
    return out;
}

}  // namespace zv
