#pragma once
// A fresh run whose packaged files can be replaced, for the battle's table readers: a test writes the rows that
// it needs and the reader under test loads them as the game would.

#include <gtest/gtest.h>

#include <string>

#include "framework/FrameworkFixture.h"
#include "framework/PackagedFiles.h"

class BattleTables : public FrameworkFixture {
protected:
    // Puts the table into the package under its own file name.
    template <class Container>
    void install(const Container& table) {
        files.write(std::string(Container::descriptor()->name()) + ".dat", table.SerializeAsString());
    }

    PackagedFiles files;
};
