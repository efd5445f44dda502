#ifndef VARNHOLT_TESTS_NAMED_CASE_H
#define VARNHOLT_TESTS_NAMED_CASE_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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
