// Per-request cost of serving each embedded document, beside a plain Brotli decode of the same
// stream and a memcpy of its decoded bytes.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "context.h"
#include "documents/brotli_stream.h"
#include "documents/embedded.h"
#include "documents/serve.h"

namespace {

// The context is built before the timed loop, so an iteration pays only for serve(): the address
// handling, the key lookup, the decode and, for a page, the policy header. The document's key is
// passed as the address, so a key containing "?" or "#" would be cut short and measure another
// document.
void serve_document(benchmark::State& state, const zv::Document* document) {
    const zv::Context context = zv::build_context();
    for (auto _ : state) {
        zv::Response response = zv::serve(context.documents, context.security.policy, document->key);
        // Keeps the compiler from dropping work whose result nothing else reads.
        benchmark::DoNotOptimize(response.body.data());
    }
    // Throughput counts decoded bytes, here and in the other two benchmarks, so the three rates
    // for one document compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document->decoded_size));
}

// Decodes into one buffer reused by all iterations, so unlike serve() it times no allocation of
// the output.
void brotli_decode(benchmark::State& state, const zv::Document* document) {
    std::vector<std::uint8_t> out(document->decoded_size);
    for (auto _ : state) {
        // Goes in as the buffer's capacity and comes back as the decoded length, so it is set
        // afresh for each call.
        std::size_t size = out.size();
        const auto result = BrotliDecoderDecompress(document->stored.size(), document->stored.data(), &size, out.data());
        if (result != BROTLI_DECODER_RESULT_SUCCESS) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the written buffer as observed, so the stores into it stay.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document->decoded_size));
}

// The floor for the other two: moving the decoded bytes without decoding them. The one decode
// happens before timing, and value() throws if the stream does not decode.
void copy_decoded(benchmark::State& state, const zv::Document* document) {
    const std::string source = zv::decode_brotli(document->stored, document->decoded_size).value();
    std::vector<char> out(source.size());
    for (auto _ : state) {
        std::memcpy(out.data(), source.data(), source.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document->decoded_size));
}

// The documents' target sizes, by media type: the script's and the style sheet's keys carry content
// fingerprints, so they name no fixed key.
struct Target {
    std::string_view media_type;
    std::size_t stored;
    std::size_t decoded;
};
// Printed beside the actual sizes for comparison only; nothing fails when they differ.
constexpr Target targets[] = {
    {"text/html", 274, 624},
    {"text/javascript", 135'122, 482'096},
    {"text/css", 7'921, 44'124},
    {"image/jpeg", 373'099, 703'304},
};

// Pairs documents with targets by media type, so two documents of one type share a target row's
// numbers, and a document whose type has no target is left out.
void print_sizes() {
    std::printf("%-28s %10s %10s %18s %18s\n", "document", "stored", "decoded", "target stored",
                "target decoded");
    for (const zv::Document& document : zv::embedded_documents().documents) {
        for (const Target& target : targets) {
            if (target.media_type != document.media_type) continue;
            // A string_view need not end in a zero byte, so its length goes in as the precision,
            // which printf takes as an int.
            std::printf("%-28.*s %10zu %10zu %18zu %18zu\n", static_cast<int>(document.key.size()),
                        document.key.data(), document.stored.size(), document.decoded_size, target.stored,
                        target.decoded);
        }
    }
    std::printf("\n");
    std::fflush(stdout);
}

// The loop variable is a reference into the embedded table, so the address handed to each
// benchmark still points at the document when the benchmarks run later.
void register_all() {
    for (const zv::Document& document : zv::embedded_documents().documents) {
        const std::string name(document.key);
        const std::string sizes = "  [stored " + std::to_string(document.stored.size()) + " B, decoded " +
                                  std::to_string(document.decoded_size) + " B]";
        benchmark::RegisterBenchmark(("serve " + name + sizes).c_str(), serve_document, &document)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("brotli_decode " + name).c_str(), brotli_decode, &document)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("memcpy " + name).c_str(), copy_decoded, &document)
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

// Registration has to come before the run. Initialize takes the flags it knows out of argv, so
// whatever is left is reported as unrecognized and ends the program with 1.
int main(int argc, char** argv) {
    print_sizes();
    register_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
