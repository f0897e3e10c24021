#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace platform::engine {

class Object;

// The owned, ordered list of an object's children (and of the world's top-level objects).
// Taking an object out is O(1): its slot is left empty and the list closes up later, all at once,
// when holes have piled up or an index is asked for while holes sit between the children. So
// destroying any number of siblings costs time linear in their number, whichever order they go
// in, while counts and iteration see every taken object gone at once.
class ChildList {
 public:
  ChildList() = default;
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ~ChildList();

  // Iterates the objects in order, skipping the emptied slots.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::unique_ptr<Object>;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::unique_ptr<Object>*;
    using reference = const std::unique_ptr<Object>&;

    Iterator(const std::unique_ptr<Object>* at, const std::unique_ptr<Object>* end)
        : at_(at), end_(end) {
      Skip();
    }
    reference operator*() const { return *at_; }
    pointer operator->() const { return at_; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !*at_) ++at_;
    }
    const std::unique_ptr<Object>* at_;
    const std::unique_ptr<Object>* end_;
  };

  Iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
  Iterator end() const {
    const auto* e = slots_.data() + slots_.size();
    return {e, e};
  }

  size_t size() const { return slots_.size() - holes_; }
  bool empty() const { return size() == 0; }
  // The last object (the list never ends in an empty slot).
  Object* back() const { return slots_.empty() ? nullptr : slots_.back().get(); }
  // The object at `index` among those in the list (0 <= index < size()).
  Object* at(size_t index) const;
  // The position of `object` among those in the list.
  size_t index_of(const Object& object) const;

  void push_back(std::unique_ptr<Object> object);
  // Takes `object` out and hands over its ownership (null when it is not in this list).
  std::unique_ptr<Object> Take(const Object& object);
  // Moves the object at `from` to `to` (both positions among those in the list).
  void Move(size_t from, size_t to);
  void clear();

 private:
  // Closes up every emptied slot; each object learns its new slot.
  void Compact() const;
  size_t SlotOf(const Object& object) const;

  // Mutable: closing up does not change what the list holds.
  mutable std::vector<std::unique_ptr<Object>> slots_;
  mutable size_t holes_ = 0;
  // Emptied slots at the front; while every hole is one of them, indexes need no closing up.
  mutable size_t lead_ = 0;
};

}  // namespace platform::engine
