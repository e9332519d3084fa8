#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each row of a parameterised table by its own ASCII `name`, so a
// failing row is reported, and can be rerun, on its own.
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
