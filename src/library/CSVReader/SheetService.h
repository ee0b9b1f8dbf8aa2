#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "sdk/Links.h"

#include <functional>

/// The public spreadsheet service from which the data sheets can be downloaded as CSV text.
struct SheetService {
    static inline std::string BASE_URL = links::SPREADSHEETS;
    static constexpr const char* SUB_URL = "/gviz/tq?tqx=out:csv&sheet=";

    /// Passes the text, and the name of its sheet: several downloads may be under way, with a listener for each.
    using SheetEvent = Event<const std::string&, const std::string&>;

    /// Downloads a sheet and raises `hintArrived` with its text if it is the hint sheet, else `arrived`. A failure is
    /// logged and raises nothing. The events belong to the component that runs the routine.
    static Routine Download(std::string sheetID, std::string sheetName, const SheetEvent* arrived,
                            const SheetEvent* hintArrived);
};
