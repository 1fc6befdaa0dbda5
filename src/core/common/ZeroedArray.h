// A fixed-size array of numbers that starts as zeros, for the large arrays
// sized from the limits (megabytes of which a data set uses a corner): its
// memory comes zeroed from the system (ZeroedPages.h), so the zeros are not
// written one by one and pages that are never used are never touched.
#pragma once

#include "platform/ZeroedPages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

template <class T> class ZeroedArray {
    static_assert(std::is_arithmetic_v<T>, "zero bytes must be the value zero");

public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t size) : data_(Allocate(size)), size_(size) {}
    ZeroedArray(const ZeroedArray& other) : data_(Allocate(other.size_)), size_(other.size_) {
        if (size_ > 0) std::memcpy(data_, other.data_, size_ * sizeof(T));
    }
    ZeroedArray(ZeroedArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    ZeroedArray& operator=(ZeroedArray other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~ZeroedArray() { FreeZeroedPages(data_, size_ * sizeof(T)); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    friend bool operator==(const ZeroedArray& a, const ZeroedArray& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    static T* Allocate(std::size_t size) {
        if (size == 0) return nullptr;
        if (size > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
        void* memory = AllocateZeroedPages(size * sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
};
