// The server's request reader: whatever a client sends, and however the bytes are split into
// reads, the reader gives the same requests and the same refusal, and holds its limits.
#include "FuzzTarget.h"

#include "server/RequestReader.h"

#include <string>
#include <vector>

namespace {

struct Outcome {
    std::vector<std::string> requests; // method, path and body of each
    int refusal = 0;
    bool operator==(const Outcome&) const = default;
};

// Reads all of `bytes`, `step` bytes at a time (0: at once).
Outcome Read(std::string_view bytes, size_t step, const Server::HttpLimits& limits) {
    Outcome out;
    Server::RequestReader reader(limits);
    size_t at = 0;
    while (at < bytes.size()) {
        size_t n = step == 0 ? bytes.size() - at : std::min(step, bytes.size() - at);
        auto state = reader.Feed(bytes.data() + at, n);
        at += n;
        while (state == Server::RequestReader::State::Complete) {
            httplib::Request req = reader.Take();
            Fuzz::Require(req.body.size() <= limits.MaxBodyBytes, "a body past the cap was taken");
            out.requests.push_back(req.method + " " + req.path + " " + req.body);
            state = reader.Parse();
        }
        if (state == Server::RequestReader::State::Refused) {
            out.refusal = reader.Refusal().Status;
            break;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Server::HttpLimits limits;
    limits.MaxHeaderCount = 8;
    limits.MaxHeaderBytes = 1024;
    limits.MaxBodyBytes = 256;
    // The first byte chooses how the rest is split into reads.
    size_t step = data[0] % 16;
    std::string_view bytes = Fuzz::Text(data + 1, size - 1);
    Fuzz::Require(Read(bytes, step, limits) == Read(bytes, 0, limits), "split reads gave another outcome");
    return 0;
}
