#pragma once

#include "data/DataFilePath.h"
#include "data/IOHelper.h"

#include <memory>
#include <string>
#include <string_view>

// What the three save classes share: the file name they were read from and the record in memory.
// Reading makes sure the folder and the file exist, then takes the file's record when it has one
// and keeps the defaults otherwise.
template <typename Record>
class SaveFile {
public:
    void ReadFile(std::string_view fileName) {
        m_FileName = std::string(fileName);
        if (!m_Data) {
            m_Data = std::make_unique<Record>();
        }
        IOHelper::CreateDirAndFile(DataFilePath::SavePathBase(), m_FileName);
        if (auto record = IOHelper::ReadSaveData<Record>(DataFilePath::SavePathBase() + m_FileName)) {
            *m_Data = std::move(*record);
        }
    }

    // Writes the record now; false when the write failed (logged and counted in SaveHealth).
    bool SaveFileNow() const {
        if (m_Data && !m_FileName.empty()) {
            return IOHelper::WriteData(DataFilePath::SavePathBase() + m_FileName, *m_Data);
        }
        return true;
    }
    // Hands the record's text to the background writer; the frame does not wait for the disk.
    void SaveFileSoon() const {
        if (m_Data && !m_FileName.empty()) {
            IOHelper::WriteDataLater(DataFilePath::SavePathBase() + m_FileName, *m_Data);
        }
    }

    void ResetToDefaults() { m_Data = std::make_unique<Record>(); }

    Record& Data() { return *m_Data; }
    const Record& Data() const { return *m_Data; }
    const std::string& FileName() const { return m_FileName; }

protected:
    std::string m_FileName;
    std::unique_ptr<Record> m_Data = std::make_unique<Record>();
};
