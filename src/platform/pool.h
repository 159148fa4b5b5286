#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace suns {

/// Names a unit of a pool. Once the unit is gone, and by default, it names nothing.
template <class T>
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend constexpr bool operator==(Handle, Handle) = default;
};

/// The units of one class, visited in the order of their creation.
///
/// Making and removing units inside a visit is safe: a visit skips the removed and stops before those made during it.
/// Units never move, and a removed one stays readable until `sweep`. A pool that has reached its size allocates
/// nothing.
template <class T>
class Pool {
    struct Slot : T {
        Handle<T> pool_handle;
        bool is_in_pool = false;
    };

    template <class Unit>
    class Visit {
    public:
        Visit(const std::vector<Slot*>& order, std::size_t at) : order_(&order), at_(at), end_(order.size()) {
            skip_removed();
        }
        Unit& operator*() const { return *(*order_)[at_]; }
        Visit& operator++() {
            ++at_;
            skip_removed();
            return *this;
        }
        bool operator==(const Visit& other) const { return at_ == other.at_; }

    private:
        void skip_removed() {
            while (at_ < end_ && !(*order_)[at_]->is_in_pool) ++at_;
        }

        const std::vector<Slot*>* order_;
        std::size_t at_;
        std::size_t end_;
    };

public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    T& add(T unit) {
        Slot& slot = take_free_slot();
        static_cast<T&>(slot) = std::move(unit);
        ++slot.pool_handle.generation;
        slot.is_in_pool = true;
        order_.push_back(&slot);
        ++size_;
        return slot;
    }

    /// Removing a unit twice does nothing.
    void remove(T& unit) {
        if (std::exchange(static_cast<Slot&>(unit).is_in_pool, false)) --size_;
    }

    /// False once this unit, which came from the pool, has been removed.
    bool holds(const T& unit) const { return static_cast<const Slot&>(unit).is_in_pool; }

    Handle<T> handle_of(const T& unit) const { return static_cast<const Slot&>(unit).pool_handle; }

    /// Null when the unit is gone.
    T* find(Handle<T> handle) { return const_cast<T*>(std::as_const(*this).find(handle)); }
    const T* find(Handle<T> handle) const {
        if (handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.is_in_pool && slot.pool_handle == handle ? &slot : nullptr;
    }

    /// Frees the places of removed units for new ones. Call it between frames, never inside a visit.
    void sweep() {
        if (size_ == order_.size()) return;
        std::erase_if(order_, [this](Slot* slot) {
            if (!slot->is_in_pool) free_.push_back(slot);
            return !slot->is_in_pool;
        });
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    Visit<T> begin() { return {order_, 0}; }
    Visit<T> end() { return {order_, order_.size()}; }
    Visit<const T> begin() const { return {order_, 0}; }
    Visit<const T> end() const { return {order_, order_.size()}; }

private:
    Slot& take_free_slot() {
        if (free_.empty()) {
            Slot& slot = slots_.emplace_back();
            slot.pool_handle.index = static_cast<std::uint32_t>(slots_.size() - 1);
            return slot;
        }
        Slot& slot = *free_.back();
        free_.pop_back();
        return slot;
    }

    std::deque<Slot> slots_;
    std::vector<Slot*> order_;
    std::vector<Slot*> free_;
    std::size_t size_ = 0;
};

}  // namespace suns
