/*
 * Answers an address with the first candidate key whose document exists and decodes. The entry
 * document is the last candidate, so an unknown path such as "/pallets/3" gets it with status 200,
 * and 500 is left for when that one fails too.
 */
#include "documents/serve.h"

#include "documents/brotli_stream.h"
#include "documents/page_policy.h"
#include "documents/request_path.h"

namespace zv {

Response serve(const DocumentTable& table, std::string_view policy, std::string_view address) {
    const std::string path = request_path(address);
    for (const std::string& key : candidate_keys(path)) {
        const Document* document = find_document(table, key);
        if (document == nullptr) continue;
        std::optional<std::string> body = decode_brotli(document->stored, document->decoded_size);
        if (!body) continue;  // a corrupt stream counts as missing

        Response response{200, std::string(document->media_type), {}, std::move(*body)};
        // The key's ending, not the media type, decides whether the policy header is added.
        if (document->key.ends_with(".html")) {
            response.headers.emplace_back("Content-Security-Policy",
                                          page_policy(policy, table.global_script_hashes));
        }
        return response;
    }
    return Response{500, "text/plain", {}, "asset not found: " + path};
}

}  // namespace zv
