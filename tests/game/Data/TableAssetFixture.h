#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Data/Utils/DbMeta.h"
#include "Data/Utils/TableAssets.h"

// Points the table asset lookup at a fresh temporary folder and writes assets into it.
class TableAssetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = std::filesystem::temp_directory_path() /
                ("idle_rpg_tables_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Excels/Generated");
        TableAssets::SetOverrideRoot(_root.string(), true);
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    void WriteBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(_root / "Excels/Generated" / name, std::ios::binary) << bytes;
    }
    template <typename T>
    void WriteAsset(const std::vector<T>& records, std::string name = std::string(T::AssetName)) {
        // Encodes the records through DbMeta, so tests feed the loader real asset bytes. An
        // existing file of that name is replaced.
        WriteBytes(name, DbMeta<T>(records).Encode());
    }

    std::filesystem::path _root;
};
