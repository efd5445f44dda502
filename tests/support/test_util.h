#ifndef VARNHOLT_TESTS_TEST_UTIL_H
#define VARNHOLT_TESTS_TEST_UTIL_H

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The whole content of a file, or nothing when it cannot be read.
std::string readFile(const std::string& path);

// Pointers into the strings, ended by a null pointer, as execve and execvp take them.
std::vector<char*> nullTerminated(std::vector<std::string>& strings);

// Pixels of exactly this colour inside the rectangle.
int countPixels(const sf::Image& image, sf::IntRect area, sf::Color color);

// A row of a table of test cases. Its name names the test instance, and stands for the row in
// test listings and failure messages.
struct NamedCase
{
    const char* name;

    friend std::ostream& operator<<(std::ostream& out, const NamedCase& row)
    {
        return out << row.name;
    }
};

// Names the instances of a parameterised test after their rows.
struct CaseName
{
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& param) const
    {
        return param.param.name;
    }
};

#endif
