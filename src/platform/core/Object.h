#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace core {

// Reference counted like the platform objects the components were written for: whoever stores
// a pointer holds one reference and gives it up with release(). A new object starts with one
// reference, owned by its creator.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t addRef() { return ++refs_; }
    uint32_t release()
    {
        const uint32_t left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }
    uint32_t refCount() const { return refs_; }

protected:
    Object() = default;
    virtual ~Object() = default;

private:
    std::atomic<uint32_t> refs_{1};
};

// One stored reference. Ref adopts the reference it is given (the one a create call hands
// out); share() takes an extra one for a pointer someone else holds.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* adopted)
        : p_(adopted)
    {
    }
    Ref(const Ref& other)
        : p_(other.p_)
    {
        if (p_)
            p_->addRef();
    }
    Ref(Ref&& other) noexcept
        : p_(std::exchange(other.p_, nullptr))
    {
    }
    template <class U>
    Ref(Ref<U>&& other) noexcept
        : p_(other.detach())
    {
    }
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(p_, other.p_);
        return *this;
    }

    static Ref share(T* p)
    {
        if (p)
            p->addRef();
        return Ref(p);
    }

    void reset()
    {
        if (p_)
            std::exchange(p_, nullptr)->release();
    }
    // Gives the reference up to the caller without releasing it.
    T* detach() { return std::exchange(p_, nullptr); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace core
