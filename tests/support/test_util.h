#ifndef VARNHOLT_TESTS_TEST_UTIL_H
#define VARNHOLT_TESTS_TEST_UTIL_H

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <gtest/gtest.h>

#include <string>

// Pixels of exactly this colour inside the rectangle.
int countPixels(const sf::Image& image, sf::IntRect area, sf::Color color);

// Names the instances of a parameterised test after the `name` field of their case.
struct CaseName
{
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const
    {
        return param.param.name;
    }
};

#endif
