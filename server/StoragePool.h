#pragma once

#include "platform/Backend/BackendStorage.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Server {

// Storage connections shared by the request threads: a request borrows one for its length. A
// connection is opened when first needed; one that failed to open is tried again by the next request.
class StoragePool {
public:
    using Factory = std::function<std::unique_ptr<Platform::BackendStorage>()>;

    StoragePool(Factory factory, size_t size);

    class Lease {
    public:
        Lease(StoragePool& pool, size_t slot) : _pool(pool), _slot(slot) {}
        ~Lease() { _pool.Return(_slot); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        // Opens the connection when it is not open yet (throws StorageError when it cannot).
        Platform::BackendStorage& Storage();

    private:
        StoragePool& _pool;
        size_t _slot;
    };
    Lease Borrow();

    // Connections lent now, and those open and waiting for a request.
    struct Usage {
        size_t InUse = 0, Idle = 0;
    };
    Usage Count();

private:
    void Return(size_t slot);

    Factory _factory;
    std::vector<std::unique_ptr<Platform::BackendStorage>> _slots;
    std::vector<size_t> _free;
    std::mutex _mutex;
    std::condition_variable _returned;
};

} // namespace Server
