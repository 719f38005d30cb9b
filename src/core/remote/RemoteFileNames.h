#pragma once

namespace vellmora {

/// The files of the content server. The test names serve a test build of the data.
struct RemoteFileNames {
    static constexpr const char* AndroidVerisonFile = "andgamedataversion.ver";
    static constexpr const char* AndroidVersionTestFile = "andtestgamedataversion.ver";
    static constexpr const char* AndroidGameDataFile = "andgamedata.gda";
    static constexpr const char* AndroidGameDataTestFile = "andtestgamedata.gda";
    static constexpr const char* IOSVerisonFile = "iosgamedataversion.ver";
    static constexpr const char* IOSVersionTestFile = "iostestgamedataversion.ver";
    static constexpr const char* IOSGameDataFile = "iosgamedata.gda";
    static constexpr const char* IOSGameDataTestFile = "iostestgamedata.gda";
};

}  // namespace vellmora
