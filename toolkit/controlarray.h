// An array of controls of one kind sharing one name and one set of handlers. Element 0 is the
// template placed at design time (usually hidden); load(i) makes element i a copy of element 0
// as it is at that moment, every property included, in the same container, hidden. Handlers
// set through events() receive the element's Index.
//
// Errors are answers, never crashes: loading an element that exists, unloading element 0 or
// one that does not exist, or an index outside 0..32767 answers false and leaves the array as
// it was (lastError() says why). Reading a missing element through operator[] throws
// MissingElement, as the platform raises a run-time error that a guarded step skips; at()
// answers nullptr instead.
#pragma once

#include "toolkit/container.h"
#include "toolkit/control.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tk {

class MissingElement : public std::out_of_range {
public:
    MissingElement(const QString &array, int index)
        : std::out_of_range(QStringLiteral("%1(%2) does not exist").arg(array).arg(index).toStdString()),
          index_(index)
    {
    }
    int index() const { return index_; }

private:
    int index_;
};

template <class T>
class ControlArray {
    static_assert(std::is_base_of_v<Control, T>, "a control array holds controls");

public:
    static constexpr int kMaxIndex = 32767;

    explicit ControlArray(const QString &name = {}) : name_(name)
    {
        elements_.push_back(std::make_unique<T>());
        adopt(*elements_[0], 0);
    }
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;
    ~ControlArray()
    {
        while (elements_.size() > 1)
            elements_.pop_back();
    }

    QString name() const { return name_; }
    void setName(const QString &n)
    {
        name_ = n;
        for (auto &e : elements_)
            if (e)
                e->setName(n);
    }

    // The handlers every element raises, with its Index.
    Events &events() { return events_; }

    bool exists(int i) const { return i >= 0 && i < static_cast<int>(elements_.size()) && elements_[i]; }
    T *at(int i) const { return exists(i) ? elements_[i].get() : nullptr; }
    T &operator[](int i) const
    {
        if (!exists(i))
            throw MissingElement(name_, i);
        return *elements_[i];
    }

    // The lowest and highest index loaded, and how many are loaded.
    int lbound() const { return 0; }
    int ubound() const { return static_cast<int>(elements_.size()) - 1; }
    int count() const { return count_; }

    bool load(int i)
    {
        if (i < 0 || i > kMaxIndex)
            return fail(QStringLiteral("%1(%2): index out of range").arg(name_).arg(i));
        if (exists(i))
            return fail(QStringLiteral("%1(%2) is already loaded").arg(name_).arg(i));
        if (i >= static_cast<int>(elements_.size()))
            elements_.resize(i + 1);
        auto e = std::make_unique<T>();
        const T &proto = *elements_[0];
        // Hidden before it joins the container, so that loading paints nothing.
        e->setVisible(false);
        adopt(*e, i);
        e->setContainer(proto.container());
        e->copyPropertiesFrom(proto);
        e->setVisible(false);
        elements_[i] = std::move(e);
        ++count_;
        return true;
    }

    bool unload(int i)
    {
        if (i == 0)
            return fail(QStringLiteral("%1(0) is the design-time element and cannot be unloaded").arg(name_));
        if (!exists(i))
            return fail(QStringLiteral("%1(%2) is not loaded").arg(name_).arg(i));
        if (Container *c = elements_[i]->container(); c && shows(*elements_[i]))
            c->updatePixels(elements_[i]->paintBounds());
        elements_[i].reset();
        --count_;
        while (elements_.size() > 1 && !elements_.back())
            elements_.pop_back();
        return true;
    }

    // Unloads every element but 0. What the shown ones covered is painted again as one area
    // per container, not element by element: a lesson unloads thousands at once.
    void unloadAll()
    {
        std::vector<std::pair<Container *, QRect>> areas;
        for (size_t i = 1; i < elements_.size(); ++i) {
            const T *e = elements_[i].get();
            if (!e || !e->container() || !shows(*e))
                continue;
            auto it =
                std::find_if(areas.begin(), areas.end(), [&](const auto &a) { return a.first == e->container(); });
            if (it == areas.end())
                areas.emplace_back(e->container(), e->paintBounds());
            else
                it->second |= e->paintBounds();
        }
        // The repaint is only asked for here; it happens once the elements are gone.
        for (const auto &[container, area] : areas)
            container->updatePixels(area);
        elements_.resize(1);
        count_ = 1;
    }

    QString lastError() const { return lastError_; }

    // Loaded elements in index order, element 0 first.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T *;
        using reference = T &;
        iterator(const std::vector<std::unique_ptr<T>> *v, size_t i) : v_(v), i_(i) { skip(); }
        T &operator*() const { return *(*v_)[i_]; }
        T *operator->() const { return (*v_)[i_].get(); }
        iterator &operator++()
        {
            ++i_;
            skip();
            return *this;
        }
        iterator operator++(int)
        {
            iterator t = *this;
            ++*this;
            return t;
        }
        bool operator==(const iterator &o) const { return i_ == o.i_; }
        bool operator!=(const iterator &o) const { return i_ != o.i_; }

    private:
        void skip()
        {
            while (i_ < v_->size() && !(*v_)[i_])
                ++i_;
        }
        const std::vector<std::unique_ptr<T>> *v_;
        size_t i_;
    };
    iterator begin() const { return iterator(&elements_, 0); }
    iterator end() const { return iterator(&elements_, elements_.size()); }

private:
    void adopt(T &e, int i)
    {
        e.setName(name_);
        e.setIndex(i);
        e.shareEvents(&events_);
    }
    // A windowless element that is shown leaves a picture behind when it goes.
    static bool shows(const T &e) { return e.isWindowless() && e.visible(); }
    bool fail(const QString &why)
    {
        lastError_ = why;
        return false;
    }

    QString name_;
    Events events_;
    std::vector<std::unique_ptr<T>> elements_;
    int count_ = 1;
    QString lastError_;
};

} // namespace tk
