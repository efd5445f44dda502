/*
 * Small helpers for the tests: reading files, counting pixels and building argument arrays.
 */
#include "test_util.h"

#include <algorithm>
#include <fstream>
#include <iterator>

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int countPixels(const sf::Image& image, sf::IntRect area, sf::Color color)
{
    // The right and bottom edges are excluded, and the rectangle must lie within the image, as
    // getPixel does not check its coordinates.
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)) == color)
                ++count;
    return count;
}

std::vector<char*> nullTerminated(std::vector<std::string>& strings)
{
    // One slot more than there are strings; transform leaves that last one null.
    std::vector<char*> pointers(strings.size() + 1, nullptr);
    std::transform(strings.begin(), strings.end(), pointers.begin(),
                   [](std::string& text) { return text.data(); });
    return pointers;
}
