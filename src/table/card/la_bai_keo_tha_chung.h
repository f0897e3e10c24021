#pragma once

namespace table {

// Marks a draggable card of a table (the arranging panel's cards derive from it), so that code
// outside the card games can tell a card drag item under the pointer from any other object
// without depending on those games. It carries nothing.
class LaBaiKeoThaChung {
 public:
  virtual ~LaBaiKeoThaChung() = default;
};

}  // namespace table
