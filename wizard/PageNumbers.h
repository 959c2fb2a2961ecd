#pragma once

namespace stoupe {

// The fifteen wizard pages, valued by their page numbers (picStep index).
struct Page {
    enum Number : int {
        Welcome = 0,
        Overview = 1,
        DoDont = 2,
        ProcessGuide = 3, // retired, never shown
        PersonalDetails = 4,
        PhysicalDetails = 5,
        FeaturePoints = 6,
        FrontPhoto = 7,
        ProfilePhoto = 8,
        SecondProfile = 9, // retired, never shown
        Heads = 10,
        Hair = 11,
        Spectacles = 12,
        Submit = 13,
        Warranty = 14,
    };
    static constexpr int Count = 15;
    static constexpr bool valid(int page) { return page >= 0 && page < Count; }
};

// Direction of a page change.
enum class Direction { Initial = 0, Back = 1, Forward = 2 };

} // namespace stoupe
