#pragma once
#include <string>
// Stand-in until the foundation lands.
class Tag {
public:
    virtual ~Tag() = default;
    virtual int getId() const = 0;
};
