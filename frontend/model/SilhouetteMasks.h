#pragma once
// Outlines of rendered pictures compared: each picture becomes a mask (pixels that differ
// from the background), and two masks differ by the share of their joint area that only one
// covers (1 - intersection over union). The window test renders every monster type alone
// and asks that no two look alike.
#include <cstdint>
#include <vector>

namespace frontend {

class SilhouetteMasks {
  public:
    // RGB rows of `width` x `height`; a pixel counts when any channel is more than `tolerance`
    // from the background's.
    void Add(const std::vector<std::uint8_t>& rgb, int width, int height,
             const std::uint8_t background[3], int tolerance = 24);
    int Count() const { return static_cast<int>(_masks.size()); }
    int Area(int index) const;
    // 0 for equal masks, 1 for disjoint ones (and for two empty ones, which show nothing).
    double Difference(int a, int b) const;
    struct Closest {
        int a = -1, b = -1;
        double difference = 1.0;
    };
    // The least different pair; a, b = -1 with fewer than two masks.
    Closest ClosestPair() const;

  private:
    int _width = 0, _height = 0;
    std::vector<std::vector<bool>> _masks;
};

}  // namespace frontend
