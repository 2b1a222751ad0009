#include "server/StoragePool.h"

namespace Server {

StoragePool::StoragePool(Factory factory, size_t size) : _factory(std::move(factory)), _slots(size) {
    for (size_t i = size; i-- > 0;) _free.push_back(i);
}

StoragePool::Lease StoragePool::Borrow() {
    std::unique_lock lock(_mutex);
    _returned.wait(lock, [this] { return !_free.empty(); });
    size_t slot = _free.back();
    _free.pop_back();
    return Lease(*this, slot);
}

void StoragePool::Return(size_t slot) {
    {
        std::lock_guard lock(_mutex);
        _free.push_back(slot);
    }
    _returned.notify_one();
}

StoragePool::Usage StoragePool::Count() {
    std::lock_guard lock(_mutex);
    Usage usage;
    usage.InUse = _slots.size() - _free.size();
    // A free slot's connection is only set by a lease, before it was returned under this lock.
    for (size_t slot : _free)
        if (_slots[slot]) ++usage.Idle;
    return usage;
}

Platform::BackendStorage& StoragePool::Lease::Storage() {
    auto& storage = _pool._slots[_slot];
    // Runs without the mutex, as a slot is lent to one lease at a time.
    if (!storage) storage = _pool._factory();
    return *storage;
}

} // namespace Server
